/*
 * Reads SOAP requests into a method name with its parameters, and writes replies or faults as
 * text. Requests are matched by local name only, so any prefix will do. Replies are built as a
 * ReplyNode tree, which is written out recursively and wrapped in the same envelope as a fault.
 */
#include "standin/SoapMessage.h"

#include "engine/xml/Xml.h"

namespace standin {

namespace {

constexpr const char* envelopeNamespace = "http://www.w3.org/2003/05/soap-envelope";
constexpr const char* methodNamespace = "urn:tobrello:game";
constexpr size_t mostRequestBytes = 1 << 20;

void write(const ReplyNode& node, std::string& out) {
    out += "<" + node.name + ">";
    // A node with children writes only those, and its own text is dropped. Text is escaped but
    // names are not, so names must be valid XML as given.
    if (node.children.empty()) {
        out += xml::escape(node.text);
    } else {
        for (const ReplyNode& child : node.children) write(child, out);
    }
    out += "</" + node.name + ">";
}

std::string envelope(const std::string& body) {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<env:Envelope xmlns:env=\"") + envelopeNamespace +
           "\" xmlns:ns1=\"" + methodNamespace + "\">\n<env:Body>" + body + "</env:Body>\n</env:Envelope>\n";
}

}  // namespace

const std::string& SoapRequest::param(const std::string& name) const {
    // The result is a reference, so the empty text must outlive the call.
    static const std::string none;
    auto found = params.find(name);
    return found == params.end() ? none : found->second;
}

std::optional<SoapRequest> readSoapRequest(std::string_view body) {
    xml::Limits limits;
    limits.maxBytes = mostRequestBytes;
    limits.maxDepth = 16;
    const xml::Document document = xml::parse(body, limits);
    if (!document.ok() || document.root->localName() != "Envelope") return std::nullopt;
    const xml::Element* soapBody = document.root->child("Body");
    if (!soapBody || soapBody->children.empty()) return std::nullopt;
    // Only the first element of the body counts as the method. If a parameter is repeated, the
    // last one wins.
    const xml::Element& method = soapBody->children.front();
    SoapRequest request;
    request.method = std::string(method.localName());
    for (const xml::Element& param : method.children) request.params[std::string(param.localName())] = param.text;
    return request;
}

ReplyNode& ReplyNode::add(std::string childName, std::string childText) {
    children.push_back(ReplyNode{std::move(childName), std::move(childText), {}});
    // The reference is valid only until the next child is added to the same node, which may move
    // the vector's elements. Finish one child before adding its sibling.
    return children.back();
}

ReplyNode& ReplyNode::item(const std::string& key, const std::string& value) {
    ReplyNode& pair = add("item");
    pair.add("key", key);
    pair.add("value", value);
    return pair;
}

std::string soapReply(const std::string& method, const ReplyNode& element) {
    std::string inner;
    write(element, inner);
    return envelope("<ns1:" + method + "Response><return>" + inner + "</return></ns1:" + method + "Response>");
}

std::string soapFault(bool sender, const std::string& reason) {
    return envelope(std::string("<env:Fault><env:Code><env:Value>env:") + (sender ? "Sender" : "Receiver") +
                    "</env:Value></env:Code><env:Reason><env:Text xml:lang=\"en\">" + xml::escape(reason) +
                    "</env:Text></env:Reason></env:Fault>");
}

}  // namespace standin
