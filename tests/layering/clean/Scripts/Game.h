#include "Valtrane/Framework/UI/UIManager.h"
