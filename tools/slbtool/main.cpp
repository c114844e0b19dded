// slbtool: placeholder until the screen library compiler lands.
int main() { return 0; }
