slot,spare,pattern,look,x,y,hit_points,height,width,guarded
enemy slot 0-999,unused,movement 0-10,picture set 0-3,centre x,centre y,hit points,box height,box width,1 = guarded until it walks into a wall
