slot,spare,pattern,look,x,y,hit_points,height,width,guarded
enemy slot 0-999,unused,movement 0-10,picture set 0-3,centre x,centre y,hit points,box height,box width,1 = guarded until it walks into a wall
/ The Old Tower, bottom to top. Ground floor top at y 4410; a standing
/ fairy's centre is its floor less half its height (50).
/ Ground floor: two strollers coming to meet her, and a guarded walker
/ that loses its guard at the wall beyond the spikes. The wall ends the
/ floor at x 1440, inside the play area left of the portrait.
0,0,3,0,620,4385,20,50,40,0
1,0,4,1,980,4385,20,50,40,0
2,0,1,1,1390,4385,30,50,40,1
/ Hoverers along the right side, beside the swinging and path points.
3,0,9,1,1400,2280,20,50,40,0
4,0,7,2,1420,1840,20,50,40,0
5,0,5,1,1380,1480,20,50,40,0
/ A jumper on the spike ledge, and a shade fairy drifting by the left wall.
6,0,6,2,1320,2185,20,50,40,0
7,0,7,3,120,2700,20,50,40,0
/ Near the top: bobbing guards off the route.
8,0,10,0,1440,720,20,50,40,0
9,0,10,2,200,560,20,50,40,0
