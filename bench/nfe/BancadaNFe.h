#pragma once
// What the NF-e benchmarks share: the signer set up as the component is, a
// note written from the model, and the libxmlsec1 reference of the
// signature the authorities ask for.

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <xmlsec/crypto.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <memory>
#include <string>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/tests/nfe/NotaDeTeste.h"

namespace vero::bench::nfe {

inline std::unique_ptr<vero::documents::TDFeSSL> Assinador(const std::string& APFX, const std::string& ASenha) {
  using namespace vero::documents;
  auto ssl = std::make_unique<TDFeSSL>();
  ssl->SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  ssl->SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  ssl->SetArquivoPFX(APFX);
  ssl->SetSenha(ASenha);
  return ssl;
}

// With the note's own test certificate.
inline std::unique_ptr<vero::documents::TDFeSSL> Assinador() {
  return Assinador(vero::documents::nfe::testes::Certificado(), "nfephp");
}

inline std::string NotaEscrita(int itens) {
  vero::documents::nfe::TNFe nfe;
  vero::documents::nfe::testes::PreencherNotaComItens(nfe, itens);
  vero::documents::nfe::TNFeXmlWriter escritor(nfe);
  escritor.GerarXml();
  return escritor.Document().SaveToXml();
}

// libxmlsec1 started and the PKCS#12 key loaded; null when either fails.
inline xmlSecKeyPtr CarregarChaveXmlSec(const std::string& APFX, const char* ASenha) {
  xmlInitParser();
  if (xmlSecInit() < 0 || xmlSecCryptoAppInit(nullptr) < 0 || xmlSecCryptoInit() < 0) return nullptr;
  return xmlSecCryptoAppKeyLoad(APFX.c_str(), xmlSecKeyDataFormatPkcs12, ASenha, nullptr, nullptr);
}

// The enveloped signature of AInf (by its Id) appended to APai: inclusive
// C14N, RSA-SHA1, the certificate in KeyInfo.
inline bool AssinarComXmlSec(xmlDocPtr doc, xmlNodePtr APai, xmlNodePtr AInf, xmlSecKeyPtr chave) {
  xmlAttrPtr id = AInf != nullptr ? xmlHasProp(AInf, BAD_CAST "Id") : nullptr;
  if (id == nullptr) return false;
  xmlChar* valor = xmlNodeListGetString(doc, id->children, 1);
  xmlAddID(nullptr, doc, valor, id);
  const std::string uri = std::string("#") + reinterpret_cast<const char*>(valor);
  xmlFree(valor);
  xmlNodePtr sig = xmlSecTmplSignatureCreate(doc, xmlSecTransformInclC14NId, xmlSecTransformRsaSha1Id, nullptr);
  xmlAddChild(APai, sig);
  xmlNodePtr ref = xmlSecTmplSignatureAddReference(sig, xmlSecTransformSha1Id, nullptr, BAD_CAST uri.c_str(), nullptr);
  xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId);
  xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId);
  xmlSecTmplX509DataAddCertificate(xmlSecTmplKeyInfoAddX509Data(xmlSecTmplSignatureEnsureKeyInfo(sig, nullptr)));
  xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
  ctx->signKey = xmlSecKeyDuplicate(chave);
  const bool ok = ctx->signKey != nullptr && xmlSecDSigCtxSign(ctx, sig) == 0;
  xmlSecDSigCtxDestroy(ctx);
  return ok;
}

// The NFe root's infNFe signed the same way, from text to text; empty when
// the text does not parse or does not sign.
inline std::string AssinarTextoComXmlSec(const std::string& AXml, xmlSecKeyPtr chave) {
  xmlDocPtr doc = xmlReadMemory(AXml.data(), static_cast<int>(AXml.size()), "nfe.xml", nullptr, XML_PARSE_NONET);
  if (doc == nullptr) return "";
  std::string r;
  xmlNodePtr raiz = xmlDocGetRootElement(doc);
  xmlNodePtr inf = xmlSecFindNode(raiz, BAD_CAST "infNFe", BAD_CAST "http://www.portalfiscal.inf.br/nfe");
  if (AssinarComXmlSec(doc, raiz, inf, chave)) {
    xmlChar* texto = nullptr;
    int tamanho = 0;
    xmlDocDumpMemory(doc, &texto, &tamanho);
    r.assign(reinterpret_cast<const char*>(texto), static_cast<size_t>(tamanho));
    xmlFree(texto);
  }
  xmlFreeDoc(doc);
  return r;
}

}  // namespace vero::bench::nfe
