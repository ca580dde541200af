#include "Valtrane/Framework/Extensions/ExtString.h"

#include "engine/platform/Log.h"
#include "engine/resources/ResourceStore.h"

std::string ExtString::ToReadTextByResLoad(const std::string& fullPathToRes) {
    if (auto text = engine::ResourceStore::Shared().LoadText(fullPathToRes)) return *text;
    engine::Log::Error("读取失败,该文件路径不存在:Resources/" + fullPathToRes);
    return {};
}
