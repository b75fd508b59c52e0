
S(AUCUN),
F(40, 0xFFFF, 0x0000, 0x0000, 0x0000),
F(40, 0x0000, 0xFFFF, 0x0000, 0x0000),
F(40, 0x0000, 0x0000, 0xFFFF, 0x0000),
};
#define LEDCUBE_ROWS (sizeof ledcube_show / sizeof ledcube_show[0])
static volatile ledcube_layer ledcube_frame[2][LEDCUBE_SIZE];
static volatile unsigned char ledcube_front;  /* the frame shown */
static volatile unsigned char ledcube_ready;  /* the other one is the next */
static volatile unsigned int ledcube_next;    /* its passes */
static unsigned int ledcube_left;             /* passes left of the frame shown */
static unsigned char ledcube_dark = 1;        /* no frame to show */
static unsigned char ledcube_layer_at = LEDCUBE_SIZE - 1;
static unsigned char ledcube_columns_B;
static unsigned char ledcube_columns_C;
static unsigned char ledcube_columns_D;
static const unsigned char ledcube_layer_C[LEDCUBE_SIZE] = {0x04, 0x08, 0x10, 0x20};
static unsigned char ledcube_layers_C;
static void ledcube_prepare(unsigned char z)
{
ledcube_layer bits = ledcube_dark ? 0 : ledcube_frame[ledcube_front][z];
unsigned char b = 0;
unsigned char c = 0;
unsigned char d = 0;
if (bits & ((ledcube_layer)1 << 8)) b |= 0x01;
if (bits & ((ledcube_layer)1 << 9)) b |= 0x02;
if (bits & ((ledcube_layer)1 << 10)) b |= 0x04;
if (bits & ((ledcube_layer)1 << 11)) b |= 0x08;
if (bits & ((ledcube_layer)1 << 12)) b |= 0x10;
if (bits & ((ledcube_layer)1 << 13)) b |= 0x20;
if (bits & ((ledcube_layer)1 << 14)) c |= 0x01;
if (bits & ((ledcube_layer)1 << 15)) c |= 0x02;
if (bits & ((ledcube_layer)1 << 0)) d |= 0x01;
if (bits & ((ledcube_layer)1 << 1)) d |= 0x02;
if (bits & ((ledcube_layer)1 << 2)) d |= 0x04;
if (bits & ((ledcube_layer)1 << 3)) d |= 0x08;
if (bits & ((ledcube_layer)1 << 4)) d |= 0x10;
if (bits & ((ledcube_layer)1 << 5)) d |= 0x20;
if (bits & ((ledcube_layer)1 << 6)) d |= 0x40;
if (bits & ((ledcube_layer)1 << 7)) d |= 0x80;
ledcube_columns_B = b ^ 0x3F;
ledcube_columns_C = c ^ 0x03;
ledcube_columns_D = d ^ 0xFF;
ledcube_layers_C = ledcube_layer_C[z];
}
static inline void ledcube_show_slot(void)
{
PORTC = (PORTC & 0xC3) | 0x00;
PORTB = (PORTB & 0xC0) | ledcube_columns_B;
PORTC = (PORTC & 0xFC) | ledcube_columns_C;
PORTD = (PORTD & 0x00) | ledcube_columns_D;
PORTC = (PORTC & 0xC3) | ledcube_layers_C;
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
return held;
}
static void ledcube_setup(void)
{
PORTB |= 0x3F;
PORTC |= 0x03;
PORTD |= 0xFF;
PORTC = (PORTC & 0xC3) | 0x00;
DDRB |= 0x3F;
DDRC |= 0x3F;
DDRD |= 0xFF;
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
