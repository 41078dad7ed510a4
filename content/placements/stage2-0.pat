slot,spare,pattern,look,x,y,hit_points,height,width,guarded
enemy slot 0-999,unused,movement 0-10,picture set 0-3,centre x,centre y,hit points,box height,box width,1 = guarded until it walks into a wall
/ The Rail Canyon, a first sketch: the canyon floor tops at y 1690.
0,0,3,0,1400,1665,20,50,40,0
1,0,2,2,2600,1665,20,50,40,0
2,0,9,1,3400,1200,20,50,40,0
