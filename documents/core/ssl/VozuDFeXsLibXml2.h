#pragma once
// The XML-signature back-end over libxml2: enveloped XML Signatures with one
// Reference (RSA with SHA-1, SHA-256 or SHA-512), validation against an XSD
// file, and the check of a signed document. Canonical forms come from
// libxml2; digests and signatures from the facade's crypto back-end.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "documents/core/ssl/DFeSSLXmlSignClass.h"

namespace vero::documents {

class TDFeSSLXmlSignLibXml2 : public TDFeSSLXmlSignClass {
 public:
  explicit TDFeSSLXmlSignLibXml2(TDFeSSL& AOwner);
  ~TDFeSSLXmlSignLibXml2() override;

  std::string_view ClassName() const override { return "TDFeSSLXmlSignLibXml2"; }

  // docElement receives the Signature as its last child (empty: the
  // document element); infElement is the element signed; IdAttr names its
  // identifier attribute (empty: "Id"); IdSignature and IdSignatureValue
  // go verbatim into the start tags of Signature and SignatureValue.
  std::string Assinar(const std::string& ConteudoXML, const std::string& docElement, const std::string& infElement,
                      const std::string& SignatureNode, const std::string& SelectionNamespaces,
                      const std::string& IdSignature, const std::string& IdAttr,
                      const std::string& IdSignatureValue) override;
  // False with the reason in MsgErro for a document that is not valid.
  bool Validar(const std::string& ConteudoXML, const std::string& ArqSchema, std::string& MsgErro) override;
  // Checks each Reference against the element its URI points to, then the
  // signature of SignedInfo against the certificate the document carries.
  // It says nothing about whether that certificate is to be trusted.
  bool ValidarAssinatura(const std::string& ConteudoXML, std::string& MsgErro, const std::string& infElement,
                         const std::string& SignatureNode, const std::string& SelectionNamespaces,
                         const std::string& IdSignature, const std::string& IdAttr) override;

  // The signature sought is always Signature of the XML-Signature 1.0
  // namespace.
  virtual void AjustarSignatureNode(std::string& SignatureNode, std::string& SelectionNamespaces);

 private:
  struct TLeitura;

  void PrepararLibXml2();
  // The tree of a text read for a check: the one kept when it is of the
  // same text, else a new one. A schema check takes none a schema check
  // already went over.
  std::unique_ptr<TLeitura> TomarLeitura(const std::string& AXML, bool AParaEsquema);
  void GuardarLeitura(std::unique_ptr<TLeitura> ALeitura);

  bool fPreparado = false;
  // The schema check and the signature check of a signed document read
  // the same text one after the other: it is parsed once.
  std::mutex fTravaLeitura;
  std::unique_ptr<TLeitura> fLeitura;
};

}  // namespace vero::documents
