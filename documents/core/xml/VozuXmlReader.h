#pragma once
// The base of the newer document readers, and the typed reading of an
// element's content by its field format code.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "documents/core/xml/FormatoCampo.h"
#include "documents/core/xml/Variant.h"
#include "documents/core/xml/VozuXmlDocument.h"

namespace vero::documents {

// Runs before every typed read when set (nothing sets it by default): the
// node (may be null), the code and the trimmed content; a value marked
// handled is the result.
using TLerConteudoTagHook = std::function<void(const TVozuXmlNode* ANode, TFormatoCampo Tipo,
                                               const std::string& Conteudo, TVariant& Resultado, bool& Tratado)>;
TLerConteudoTagHook& LerConteudoTagHook();

// The trimmed content of the node read by the code. Without a node: an
// empty text, 0, the zero date or false. Date and time parts that are not
// numbers raise EConvertError (seconds read as 0).
TVariant LerConteudoTag(const TVozuXmlNode* ANode, TFormatoCampo Tipo);
// The trimmed value of the attribute; empty without one.
std::string LerConteudoAtributo(const TVozuXmlAttribute* AAttribute);
// The text of the child "CNPJ", or of "CPF" when that is blank.
std::string LerCNPJCPFNode(const TVozuXmlNode* ANode);

// The answers of the web services are read child by child, by local name in
// any namespace; a missing parent or child reads as empty, 0 or no date.
const TVozuXmlNode* FilhoLocal(const TVozuXmlNode* APai, std::string_view ANome);
std::string LerTextoFilho(const TVozuXmlNode* APai, std::string_view ANome);
int32_t LerInteiroFilho(const TVozuXmlNode* APai, std::string_view ANome);
double LerDecimalFilho(const TVozuXmlNode* APai, std::string_view ANome);  // two decimals
vero::rtl::TDateTime LerDataFilho(const TVozuXmlNode* APai, std::string_view ANome);
vero::rtl::TDateTime LerDataHoraFilho(const TVozuXmlNode* APai, std::string_view ANome);

class TVozuXmlReader {
 public:
  TVozuXmlReader();
  virtual ~TVozuXmlReader();
  TVozuXmlReader(const TVozuXmlReader&) = delete;
  TVozuXmlReader& operator=(const TVozuXmlReader&) = delete;

  const std::string& Arquivo() const { return arquivo_; }
  // A text other than the one held lets go of the node it was the text of.
  void SetArquivo(std::string value) {
    if (noDoArquivo_ != nullptr && value != arquivo_) noDoArquivo_ = nullptr;
    arquivo_ = std::move(value);
  }
  TVozuXmlDocument& Document() const { return *document_; }
  // The parsed node whose OuterXml Arquivo holds, when the caller has one;
  // it must outlive the reading.
  void SetNoDoArquivo(const TVozuXmlNode* ANo) { noDoArquivo_ = ANo; }
  // Arquivo into Document: copied from its node while it still holds that
  // node's text, else parsed.
  void CarregarDocumento();

  // Reads Arquivo into the family's document object.
  virtual bool LerXml() = 0;

  TVariant LerConteudo(const TVozuXmlNode* ANode, TFormatoCampo Tipo) const { return LerConteudoTag(ANode, Tipo); }
  std::string LerCNPJCPF(const TVozuXmlNode* ANode) const { return LerCNPJCPFNode(ANode); }

 private:
  std::string arquivo_;
  std::unique_ptr<TVozuXmlDocument> document_;
  const TVozuXmlNode* noDoArquivo_ = nullptr;
};

}  // namespace vero::documents
