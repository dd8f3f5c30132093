// The owl: every player's picture, and the tutorial's mentor.
import { amber, gold, ivory, night, red, white } from './palette.mjs';
import { at, beads, circle, down, ellipse, face, line, mirrored, path } from './svg.mjs';

const feathers = down('#a8683a', '#7a4322');
const darkFeathers = '#5c2f17';

const feather = (x, y) => path(`M${x - 4} ${y}q4 5 8 0`, line('#d2a565', 1.5));

const eye = (x) => [
    circle(x, -10, 11.5, { fill: face(gold), stroke: darkFeathers, strokeWidth: 1.2 }),
    circle(x * 0.95, -10, 7.6, { fill: night.deep }),
    circle(x * 0.95 + 2.6, -13, 2.6, { fill: white }),
    circle(x * 0.95 - 2.6, -6.8, 1.1, { fill: white }),
];

const cap = [
    path('M-17 -35C-16 -53 16 -53 17 -35Q0 -31 -17 -35Z', { fill: face(red) }),
    path('M-16.5 -35.5Q0 -31.5 16.5 -35.5', line(gold.bottom, 3)),
    path('M-10 -41Q0 -39 11 -41.2', beads(gold.top, 2.2, 5)),
];

/** The owl around the origin, in a square of the given side. */
export function owl(size) {
    const drawing = [
        mirrored(0, path('M14 -35Q28 -37 37 -46Q41 -30 33 -18Z', { fill: darkFeathers })),
        path('M0 -38C26 -38 38 -26 38 -4C38 30 26 45 0 45C-26 45 -38 30 -38 -4C-38 -26 -26 -38 0 -38Z', {
            fill: feathers,
        }),
        ellipse(0, 24, 22, 20, { fill: face(ivory) }),
        [
            [-10, 19],
            [0, 20],
            [10, 19],
            [-5, 27],
            [5, 27],
            [0, 34],
        ].map(([x, y]) => feather(x, y)),
        mirrored(
            0,
            path('M36 -2C48 10 44 30 30 39C24 28 24 10 36 -2Z', { fill: darkFeathers }),
            path('M36 12Q38 22 32 31', line('#8a5029', 1.4)),
            path('M7 44v3.5M11.5 43.5v4.5M16 43v4', line(amber.top, 4)),
            circle(15, -10, 18, { fill: face(ivory) }),
        ),
        eye(-15),
        eye(15),
        path('M0 -5Q6 -4 5.5 1Q3 8 0 11Q-3 8 -5.5 1Q-6 -4 0 -5Z', { fill: face(amber) }),
        cap,
    ];
    return at(0, 0, drawing, size / 101);
}
