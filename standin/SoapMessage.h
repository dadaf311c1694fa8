// The local server's side of SOAP: the method and parameters of a request, whatever its prefixes, and the
// replies it writes: an envelope holding the method's response, or a fault.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

struct SoapRequest {
    std::string method;
    std::map<std::string, std::string> params;  // by local name; the text exactly as sent
    // The parameter's text, or "" when it was not sent.
    const std::string& param(const std::string& name) const;
};

// The request in `body`, or none when it is no SOAP request.
std::optional<SoapRequest> readSoapRequest(std::string_view body);

// An element of a reply: a name, a text or children.
struct ReplyNode {
    std::string name, text;
    std::vector<ReplyNode> children;

    ReplyNode& add(std::string childName, std::string childText = "");
    // An associative-array pair: <item><key>key</key><value>value</value></item>.
    ReplyNode& item(const std::string& key, const std::string& value);
};

// The reply to `method` carrying `element`.
std::string soapReply(const std::string& method, const ReplyNode& element);
// A fault: `sender` true when the request was at fault, false for the server.
std::string soapFault(bool sender, const std::string& reason);

}  // namespace standin
