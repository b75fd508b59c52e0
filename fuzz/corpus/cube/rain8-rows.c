S(AUCUN),
F(80, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000, 0x200D400A50449606),
F(80, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000, 0x200D400A50449606, 0x0060458CC060400A),
};
#define LEDCUBE_ROWS (sizeof ledcube_show / sizeof ledcube_show[0])
static volatile ledcube_layer ledcube_frame[2][LEDCUBE_SIZE];
static volatile unsigned char ledcube_front;  /* the frame shown */
static volatile unsigned char ledcube_ready;  /* the other one is the next */
static volatile unsigned int ledcube_next;    /* its passes */
static unsigned int ledcube_left;             /* passes left of the frame shown */
static unsigned char ledcube_dark = 1;        /* no frame to show */
static unsigned char ledcube_layer_at = LEDCUBE_SIZE - 1;
static unsigned char ledcube_out[9];
static void ledcube_prepare(unsigned char z)
{
const volatile unsigned char* p = (const volatile unsigned char*)&ledcube_frame[ledcube_front][z];
unsigned char i = 0;
signed char k;
ledcube_out[i++] = (unsigned char)(1 << z);
for (k = 7; k >= 0; --k) ledcube_out[i++] = (ledcube_dark ? 0 : p[k]);
}
static inline void ledcube_show_slot(void)
{
unsigned char k;
for (k = 0; k < sizeof ledcube_out; ++k) {
SPDR = ledcube_out[k];
while (!(SPSR & (1 << SPIF))) {}
}
PORTB |= 0x04;
PORTB &= 0xFB;
}
/* Each slot: the slot prepared shown, then the next one prepared; a new frame
   comes in as a pass begins, once the one shown has had its passes. */
ISR(TIMER1_COMPA_vect)
{
unsigned char z = ledcube_layer_at + 1;
ledcube_show_slot();
if (z == LEDCUBE_SIZE) {
z = 0;
if (ledcube_left > 0) --ledcube_left;
if (ledcube_left == 0) {
if (ledcube_ready) {
ledcube_front ^= 1;
ledcube_left = ledcube_next;
ledcube_dark = 0;
ledcube_ready = 0;
} else {
ledcube_dark = 1;
}
}
}
ledcube_layer_at = z;
ledcube_prepare(z);
}
static unsigned char ledcube_buttons(void)
{
unsigned char held = 0;
if (!(PINC & 0x01)) held |= 1;
if (!(PINC & 0x02)) held |= 2;
if (!(PINC & 0x04)) held |= 4;
return held;
}
static void ledcube_setup(void)
{
DDRB |= 0x2C;
PORTC |= 0x07;
SPCR = (1 << SPE) | (1 << MSTR);
SPSR = 1 << SPI2X;
ledcube_prepare(LEDCUBE_SIZE - 1);
OCR1A = LEDCUBE_SLOT - 1;
TCCR1A = 0;
TCCR1B = (1 << WGM12) | (1 << CS10);
#if defined(TIMSK1)
TIMSK1 = 1 << OCIE1A;
#else
TIMSK |= 1 << OCIE1A;
#endif
}
int main(void)
{
ledcube_setup();
sei();
for (;;) {
unsigned int r = 0;
while (r < LEDCUBE_ROWS) {
const struct ledcube_row* row = &ledcube_show[r++];
unsigned int passes = pgm_read_word(&row->passes);
if (passes == 0xFFFFu) {
if (pgm_read_byte(&row->layer[0]) != ledcube_buttons())
while (r < LEDCUBE_ROWS && pgm_read_word(&ledcube_show[r].passes) != 0xFFFFu) ++r;
} else if (passes != 0) {
while (ledcube_ready) {}
memcpy_P((void*)ledcube_frame[ledcube_front ^ 1], row->layer, sizeof row->layer);
ledcube_next = passes;
ledcube_ready = 1;
}
}
}
}
