slot,spare,pattern,look,x,y,hit_points,height,width,guarded
enemy slot 0-999,unused,movement 0-10,picture set 0-3,centre x,centre y,hit points,box height,box width,1 = guarded until it walks into a wall
/ The Cloud Harbour, left to right. Quay floors top at y 2010 (standing
/ fairy centre 1985), docks and piers at 1610 (1585) and 1850 (1825).
/ First quay: two strollers to learn the three-hit attack on.
0,0,3,0,1300,1985,20,50,40,0
1,0,0,1,1560,1985,20,50,40,0
/ Second quay, under the reel point: a swaying walker and a hopper.
2,0,8,0,2300,1985,20,50,40,0
3,0,2,2,2640,1985,20,50,40,0
/ Upper dock: a patroller, a bobbing sentry over the gap and a high jumper.
4,0,1,1,3300,1585,20,50,40,0
5,0,5,1,3800,1450,20,50,40,0
6,0,6,2,4080,1585,20,50,40,0
/ Switch dock: a guarded walker that loses its guard at the gate.
7,0,4,0,5480,1585,30,50,40,1
/ Drone pier: hoverers.
8,0,7,2,7400,1420,20,50,40,0
9,0,10,1,7800,1470,20,50,40,0
/ Lower pier.
10,0,3,0,9100,1825,20,50,40,0
11,0,9,2,9450,1650,20,50,40,0
/ Crane yard and the climb.
12,0,0,1,10600,1585,20,50,40,0
13,0,9,1,10950,1250,20,50,40,0
14,0,10,2,11560,870,20,50,40,0
15,0,7,0,11000,560,20,50,40,0
