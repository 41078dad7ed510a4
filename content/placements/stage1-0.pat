slot,spare,pattern,look,x,y,hit_points,height,width,guarded
enemy slot 0-999,unused,movement 0-10,picture set 0-3,centre x,centre y,hit points,box height,box width,1 = guarded until it walks into a wall
/ The Cloud Harbour, a first sketch: the dock floor tops at y 1930.
0,0,3,0,1200,1905,20,50,40,0
1,0,10,1,2800,1500,20,50,40,0
2,0,0,0,3200,1905,20,50,40,0
