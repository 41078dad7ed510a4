slot,spare,pattern,look,x,y,hit_points,height,width,guarded
enemy slot 0-999,unused,movement 0-10,picture set 0-3,centre x,centre y,hit points,box height,box width,1 = guarded until it walks into a wall
/ The Old Tower: the floor of the tower and its bridges, bottom to top.
/ Floor tops: the ground at y 4410, bridges at row x 80. A standing fairy's
/ centre is its floor less half its height.
/ Ground floor: two walkers, and a guarded one by the right wall.
0,0,3,0,700,4385,20,50,40,0
1,0,0,0,1000,4385,20,50,40,0
2,0,1,1,1300,4385,30,50,40,1
/ First bridges and the hook point at (840, 3800).
3,0,2,2,840,4135,20,50,40,0
4,0,10,1,960,3800,20,50,40,0
5,0,4,0,1140,3895,20,50,40,0
6,0,3,0,460,3655,20,50,40,0
7,0,7,1,520,3250,20,50,40,0
8,0,6,2,760,3415,20,50,40,0
9,0,4,0,1060,3175,20,50,40,0
/ Middle of the tower: the hook points at (1160, 2840) and (840, 2360).
10,0,9,1,1300,2760,20,50,40,0
11,0,3,0,540,2935,20,50,40,0
12,0,2,2,840,2695,20,50,40,0
13,0,10,1,660,2360,20,50,40,0
14,0,3,0,1340,2455,20,50,40,0
15,0,8,0,360,2215,20,50,40,0
/ A shade fairy hovering by the hook point at (440, 1880).
16,0,7,3,600,1800,20,50,40,0
17,0,6,2,840,1975,20,50,40,0
18,0,4,0,1140,1735,20,50,40,0
19,0,3,0,540,1495,20,50,40,0
/ Upper tower: the swinging point at (1160, 1400) and the point at (760, 920).
20,0,9,1,1330,1300,20,50,40,0
21,0,2,2,840,1255,20,50,40,0
22,0,4,0,1060,1015,20,50,40,0
23,0,10,1,560,920,20,50,40,0
24,0,3,0,860,535,20,50,40,0
25,0,4,0,340,295,20,50,40,0
26,0,5,1,1000,300,20,50,40,0
