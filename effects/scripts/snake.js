// SPDX-License-Identifier: GPL-3.0-or-later
// A path of LEDs wandering the cube without crossing itself: each frame its
// head moves to a free neighbour and its tail follows; shut in, it turns round.
var settings = [
    {name: "length", kind: "integer", min: 1, max: 26, default: 5},
    {name: "seed", kind: "integer", min: 0, max: 1000000, default: 1}
];

var snake = null;

function neighbours(cell) {
    var n = snake.size;
    var x = cell % n, y = Math.floor(cell / n) % n, z = Math.floor(cell / (n * n));
    var around = [];
    if (x > 0) around.push(cell - 1);
    if (x < n - 1) around.push(cell + 1);
    if (y > 0) around.push(cell - n);
    if (y < n - 1) around.push(cell + n);
    if (z > 0) around.push(cell - n * n);
    if (z < n - 1) around.push(cell + n * n);
    return around;
}

function step(s) {
    // The tail's place is free when the tail moves on with this step.
    var tail = snake.body.length >= s.length ? snake.body[snake.body.length - 1] : -1;
    var free = neighbours(snake.body[0]).filter(function (c) {
        return snake.body.indexOf(c) < 0 || c === tail;
    });
    if (free.length === 0) {
        snake.body.reverse();
        return;
    }
    snake.body.unshift(free[Math.floor(snake.next() * free.length)]);
    if (snake.body.length > s.length) snake.body.pop();
}

function frame(t, n, s) {
    if (t === 0 || snake === null || snake.t !== t - 1) {
        snake = {t: 0, next: random(s.seed), body: [], size: s.size};
        snake.body.push(Math.floor(snake.next() * s.size * s.size * s.size));
        for (var i = 0; i < t; ++i) step(s);
    } else {
        step(s);
    }
    snake.t = t;
    var cells = [];
    for (var c = 0; c < s.size * s.size * s.size; ++c) cells.push(snake.body.indexOf(c) >= 0);
    return cells;
}
