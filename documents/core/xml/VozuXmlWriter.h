#pragma once
// The base of the newer document writers. A family writer supplies its
// options and GerarXml, and builds each element of its layout with one
// AddCampo per field: the value is formatted by its code, presence and size
// are checked, and every failed check becomes an alert line instead of an
// error. The element comes back detached for the caller to append.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "documents/core/xml/FormatoCampo.h"
#include "documents/core/xml/Variant.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlSignature.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents {

class TVozuXmlWriterOptions {
 public:
  virtual ~TVozuXmlWriterOptions() = default;

  char DecimalChar = '.';
  // Only validate: AddCampo never makes an element.
  bool SomenteValidar = false;
  bool RetirarEspacos = true;
  bool RetirarAcentos = true;
  bool IdentarXML = false;
  // Decimal sizes leave out the separator; whole numbers lose the decimals.
  bool SuprimirDecimais = false;
  std::string FormatoAlerta = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";
  std::string QuebraLinha = ";";
};

class TVozuXmlWriter {
 public:
  TVozuXmlWriter();
  virtual ~TVozuXmlWriter();
  TVozuXmlWriter(const TVozuXmlWriter&) = delete;
  TVozuXmlWriter& operator=(const TVozuXmlWriter&) = delete;

  vero::rtl::TStringList& ListaDeAlertas() { return listaDeAlertas_; }
  const vero::rtl::TStringList& ListaDeAlertas() const { return listaDeAlertas_; }
  TVozuXmlDocument& Document() const { return *document_; }
  // Made by CreateOptions on first use.
  TVozuXmlWriterOptions& Opcoes();
  const std::string& Prefixo() const { return prefixo_; }
  void SetPrefixo(std::string value) { prefixo_ = std::move(value); }

  // A detached element named Tag, or Prefixo:Tag when there is a prefix.
  virtual std::unique_ptr<TVozuXmlNode> CreateElement(std::string_view Tag, std::string_view NamespaceURI = "",
                                                      std::string_view Prefix = "");
  // The field's element, or null (a negative occurrence, an empty optional
  // value, or SomenteValidar). Attribute is "name=value".
  virtual std::unique_ptr<TVozuXmlNode> AddCampo(TFormatoCampo Tipo, std::string_view ID, std::string_view Tag,
                                                 int16_t Min, int16_t Max, int16_t Ocorrencias,
                                                 const TVariant& Valor, std::string_view Descricao = "",
                                                 bool ParseTextoXML = true, std::string_view Atributo = "");
  virtual bool GerarXml() = 0;

  void AdicionarAlerta(std::string_view ID, std::string_view Tag, std::string_view Descricao,
                       std::string_view Alerta);
  // A detached Signature element holding the signature's data.
  std::unique_ptr<TVozuXmlNode> GerarSignature(const TSignature& Signature);

  std::unique_ptr<TVozuXmlNode> AddCampoCNPJCPF(std::string_view IDCNPJ, std::string_view IDCPF,
                                                std::string_view CNPJCPF, bool Obrigatorio, bool PreencheZeros);
  std::unique_ptr<TVozuXmlNode> AddCampoCNPJ(std::string_view ID, std::string_view CNPJ, int cPais,
                                             bool Obrigatorio);
  std::unique_ptr<TVozuXmlNode> AddCampoCPF(std::string_view ID, std::string_view CPF, int cPais,
                                            bool Obrigatorio);

 protected:
  virtual std::unique_ptr<TVozuXmlWriterOptions> CreateOptions() = 0;

 private:
  vero::rtl::TStringList listaDeAlertas_;
  std::unique_ptr<TVozuXmlDocument> document_;
  std::unique_ptr<TVozuXmlWriterOptions> opcoes_;
  std::string prefixo_;
};

}  // namespace vero::documents
