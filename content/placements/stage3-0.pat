slot,spare,pattern,look,x,y,hit_points,height,width,guarded
enemy slot 0-999,unused,movement 0-10,picture set 0-3,centre x,centre y,hit points,box height,box width,1 = guarded until it walks into a wall
/ The Ember Spire, a first sketch: the floor of the spire tops at y 7770.
0,0,3,0,1200,7745,20,50,40,0
1,0,4,2,2600,7745,20,50,40,0
2,0,10,1,1800,7300,20,50,40,0
