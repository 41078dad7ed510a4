slot,spare,pattern,look,x,y,hit_points,height,width,guarded
enemy slot 0-999,unused,movement 0-10,picture set 0-3,centre x,centre y,hit points,box height,box width,1 = guarded until it walks into a wall
/ The Ember Spire, bottom to top. The floor tops at y 7850 (standing fairy
/ centre 7825); a ledge on row r tops at r * 80 + 10 (fairy at r * 80 - 15).
/ Floor: walkers, a hopper and a guarded walker that meets the right wall.
0,0,3,0,1200,7825,20,50,40,0
1,0,2,2,2100,7825,20,50,40,0
2,0,0,1,3000,7825,20,50,40,0
3,0,8,0,3900,7825,30,50,40,0
4,0,1,1,4550,7825,30,50,40,1
/ First high ledge, beside the swing.
5,0,4,0,3900,6625,20,50,40,0
6,0,9,1,3300,6450,20,50,40,0
7,0,6,2,1200,6785,20,50,40,0
/ The reels and the bobbing point.
8,0,5,1,1300,6300,20,50,40,0
9,0,3,0,2200,6145,20,50,40,0
10,0,10,2,3200,5330,20,50,40,0
/ Second catapult, the reel and the climbing ride.
11,0,7,1,4300,4150,20,50,40,0
12,0,4,2,3700,3985,20,50,40,0
13,0,9,0,3500,3500,20,50,40,0
/ The reel back and the third catapult.
14,0,0,1,4200,2785,20,50,40,0
15,0,8,2,4500,2600,20,50,40,0
/ Bobbing point and the top.
16,0,10,1,4550,1550,20,50,40,0
17,0,6,0,4550,945,20,50,40,0
18,0,7,2,4350,450,20,50,40,0
19,0,2,1,4300,625,20,50,40,0
