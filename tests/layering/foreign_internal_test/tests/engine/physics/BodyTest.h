#include "engine/resources/internal/TemplateReader.h"
