#pragma once
// The endpoint of one request: a base address per environment and the path
// appended to it. Bank clients fill it before each request; the bases read
// it when they send and clear it afterwards.

#include <string>

namespace vero::boleto {
class TVozuWebService;
}

namespace vero::boleto::ws {

class TVidoZizaveWebServiceURL {
 public:
  explicit TVidoZizaveWebServiceURL(const TVozuWebService* AWebService);

  std::string URLProducao, URLHomologacao, URLSandBox;
  const std::string& PathURI() const { return fPathURI; }
  void SetPathURI(const std::string& AValue) { fPathURI = AValue; }

  void Limpar();
  // The current environment's base (read now) followed by PathURI, joined
  // as they are; EVidoZizaveWSException when that base is blank.
  std::string GetURL() const;

 private:
  const TVozuWebService* fWebService;
  std::string fPathURI;
};

}  // namespace vero::boleto::ws
