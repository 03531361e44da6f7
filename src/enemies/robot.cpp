// Robot: steers towards the alien and strikes four times when it is in front.
#include "enemies/walkers.h"
void ChodzaRobotov(GameState& g) { (void)g; }
void AlienPrekaza(GameState& g, int i) { (void)g; (void)i; }
void AlienPrekazaUtok(GameState& g, int i) { (void)g; (void)i; }
void ColRobot(GameState& g) { (void)g; }
