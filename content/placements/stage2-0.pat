slot,spare,pattern,look,x,y,hit_points,height,width,guarded
enemy slot 0-999,unused,movement 0-10,picture set 0-3,centre x,centre y,hit points,box height,box width,1 = guarded until it walks into a wall
/ The Rail Canyon, left to right. Quay floors top at y 1690 (standing fairy
/ centre 1665); the canyon rim at the goal tops at 970 (945).
/ Rail yard: a hopper, a bobbing sentry and a walker.
0,0,6,2,1000,1665,20,50,40,0
1,0,10,1,1350,1500,20,50,40,0
2,0,3,0,1650,1665,20,50,40,0
/ Long quay: patrols either side of the spikes, a hoverer over them.
3,0,0,0,3500,1665,20,50,40,0
4,0,9,1,4450,1480,20,50,40,0
5,0,1,1,4300,1665,20,50,40,0
6,0,2,2,4700,1665,30,50,40,0
/ Switch yard: a guarded walker by the gate, a swaying walker, hoverers.
7,0,8,0,7100,1665,20,50,40,0
8,0,5,2,7500,1480,20,50,40,0
9,0,4,0,8400,1665,30,50,40,1
10,0,7,1,8000,1460,20,50,40,0
/ Fourth quay.
11,0,6,2,11400,1665,20,50,40,0
12,0,3,0,12000,1665,20,50,40,0
13,0,9,1,12500,1470,20,50,40,0
/ Fifth quay and its extension.
14,0,0,1,16500,1665,20,50,40,0
15,0,10,2,17000,1480,20,50,40,0
16,0,1,0,19000,1745,20,50,40,0
17,0,7,2,19600,1530,20,50,40,0
/ Canyon rim.
18,0,4,1,22000,945,20,50,40,0
19,0,10,0,22400,800,20,50,40,0
