#pragma once
// Base of the facade's XML-signature back-ends: signing, schema validation
// and signature checking, all refused here.

#include <string>
#include <string_view>

#include "documents/core/xml/DFeSSLTipos.h"

namespace vero::documents {

class TDFeSSL;

class TDFeSSLXmlSignClass {
 public:
  explicit TDFeSSLXmlSignClass(TDFeSSL& AOwner);
  virtual ~TDFeSSLXmlSignClass();
  TDFeSSLXmlSignClass(const TDFeSSLXmlSignClass&) = delete;
  TDFeSSLXmlSignClass& operator=(const TDFeSSLXmlSignClass&) = delete;

  virtual std::string_view ClassName() const { return "TDFeSSLXmlSignClass"; }

  virtual std::string Assinar(const std::string& ConteudoXML, const std::string& docElement,
                              const std::string& infElement, const std::string& SignatureNode,
                              const std::string& SelectionNamespaces, const std::string& IdSignature,
                              const std::string& IdAttr, const std::string& IdSignatureValue);
  virtual bool Validar(const std::string& ConteudoXML, const std::string& ArqSchema, std::string& MsgErro);
  virtual bool ValidarAssinatura(const std::string& ConteudoXML, std::string& MsgErro, const std::string& infElement,
                                 const std::string& SignatureNode, const std::string& SelectionNamespaces,
                                 const std::string& IdSignature, const std::string& IdAttr);

  // The digest of the signature method named in a signed XML text.
  TSSLDgst ObterAlgoritmoDigest(const std::string& ConteudoXML) const;

 protected:
  TDFeSSL& FpDFeSSL;
};

}  // namespace vero::documents
