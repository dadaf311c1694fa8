#include "connection/SoapEnvelope.h"

#include "engine/xml/Xml.h"

namespace connection {

namespace {

constexpr const char* envelopeOpen =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<soap12:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
    " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
    " xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body>";
constexpr const char* envelopeClose = "</soap12:Body></soap12:Envelope>";

// A name that is not a plain XML name would let the caller add markup; names come from the method table,
// so this only guards against a programming slip.
bool plainName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        if (!letter && !(c >= '0' && c <= '9')) return false;
    }
    return !(name[0] >= '0' && name[0] <= '9');
}

}  // namespace

bool isIntegerParam(const std::string& name) {
    return name == "id" || name == "level";
}

std::string soapEnvelope(const std::string& method, const Params& params, const std::string& methodNamespace) {
    std::string body = envelopeOpen;
    body += "<" + method + " xmlns=\"" + xml::escape(methodNamespace) + "\">";
    for (const ParamGroup& group : params) {
        for (const auto& [name, value] : group) {
            if (!plainName(name)) continue;
            const char* type = isIntegerParam(name) ? "xsd:integer" : "xsd:string";
            body += "<" + name + " xsi:type=\"" + type + "\">" + xml::escape(value) + "</" + name + ">";
        }
    }
    body += "</" + method + ">";
    body += envelopeClose;
    return body;
}

}  // namespace connection
