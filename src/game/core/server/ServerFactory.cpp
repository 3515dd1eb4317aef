/*
 * Turns a preset into a request that still has to be started by the caller. createByPreset() makes
 * a blank request through create(), then applies only the fields the preset holds. A flag shared
 * by the constructor and getInstance() guards the single instance.
 */
#include "core/server/ServerFactory.h"

#include <stdexcept>

#include "core/server/HTTPServerBaseRequest.h"

namespace zelvo {

namespace {
bool& instanceMade() {
    static bool made = false;
    return made;
}
}  // namespace

ServerFactory& ServerFactory::getInstance() {
    static ServerFactory instance;
    // Raised only after construction; set any earlier, it would make the factory's own constructor
    // throw.
    instanceMade() = true;
    return instance;
}

ServerFactory::ServerFactory() {
    if (instanceMade()) throw std::logic_error("ServerFactory is a singleton class, use getInstance() instead");
}

std::shared_ptr<IServerRequest> ServerFactory::createByPreset(const RequestPreset* preset) const {
    if (!preset || !preset->url) return nullptr;
    auto request = create(preset->type.value_or(JSON_REQUEST));
    // Sets only the path here: with no parameters passed, build() leaves the map alone.
    request->build(*preset->url);
    if (preset->repeat) request->setRepeat(*preset->repeat);
    if (preset->params) request->setParams(*preset->params);
    if (preset->method) request->setMethod(*preset->method);
    if (preset->responder) request->setResponder(preset->responder());
    return request;
}

std::shared_ptr<IServerRequest> ServerFactory::create(const std::string&) const {
    return std::make_shared<HTTPServerBaseRequest>();
}

}  // namespace zelvo
