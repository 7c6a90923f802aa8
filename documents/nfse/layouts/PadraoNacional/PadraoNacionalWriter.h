#pragma once
// The national-standard DPS writer, and the whole NFS-e document for the
// variants that send one. Own-API providers derive their writers from it
// and change settings (Configuracao) or single groups.

#include <memory>
#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXWriter.h"

namespace vero::documents::nfse {

class TNFSeW_PadraoNacional : public TNFSeWClass {
 public:
  using TNFSeWClass::TNFSeWClass;

  std::string_view ClassName() const override { return "TNFSeW_PadraoNacional"; }

  void Configuracao() override;
  // The DPS as the document root.
  bool GerarXml() override;
  // The DPS is written from the note's service and values, which the common
  // INI sections carry only as an item: they go in as "Servico" and
  // "Valores" too, so a note survives its own INI text.
  void PrepararIni(TNFSeIniWriter& AEscritor) override;
  // The NFS-e document (infNFSe holding the DPS) as the document root.
  bool GerarXmlNFSe();

  virtual std::unique_ptr<TVozuXmlNode> GerarDPS(bool ComoParteDaNFSe);
  virtual std::unique_ptr<TVozuXmlNode> GerarInfDPS(bool SemId);
  virtual std::unique_ptr<TVozuXmlNode> GerarSubstituicao();
  virtual std::unique_ptr<TVozuXmlNode> GerarPrestador();
  virtual std::unique_ptr<TVozuXmlNode> GerarTomador();
  virtual std::unique_ptr<TVozuXmlNode> GerarIntermediario();
  virtual std::unique_ptr<TVozuXmlNode> GerarEndereco(const TEndereco& Endereco);
  virtual std::unique_ptr<TVozuXmlNode> GerarEnderecoNacional(const TEndereco& Endereco);
  virtual std::unique_ptr<TVozuXmlNode> GerarEnderecoExterior(const TEndereco& Endereco);
  virtual std::unique_ptr<TVozuXmlNode> GerarRegimeTributacao();
  virtual std::unique_ptr<TVozuXmlNode> GerarServico();
  // The service's optional groups, each only when filled.
  virtual std::unique_ptr<TVozuXmlNode> GerarComercioExterior();
  virtual std::unique_ptr<TVozuXmlNode> GerarObra();
  virtual std::unique_ptr<TVozuXmlNode> GerarAtividadeEvento();
  virtual std::unique_ptr<TVozuXmlNode> GerarExploracaoRodoviaria();
  virtual std::unique_ptr<TVozuXmlNode> GerarInformacoesComplementares();
  // CEP or the foreign part, then street, number, complement, district.
  virtual std::unique_ptr<TVozuXmlNode> GerarEnderecoSimples(const TEndereco& Endereco);
  virtual std::unique_ptr<TVozuXmlNode> GerarValores();
  // A percentage, a value or the documents; nothing without any.
  virtual std::unique_ptr<TVozuXmlNode> GerarDeducaoReducao();
  virtual std::unique_ptr<TVozuXmlNode> GerarTributacaoMunicipal();
  virtual std::unique_ptr<TVozuXmlNode> GerarTributacaoFederal();
  virtual std::unique_ptr<TVozuXmlNode> GerarTotalTributos();
  virtual std::unique_ptr<TVozuXmlNode> GerarInfNFSe();
  virtual std::unique_ptr<TVozuXmlNode> GerarEmitente();

  // The DPS Id: "DPS", the issuer's municipality, 1 (CPF) or 2 (CNPJ), the
  // document in 14 digits, the series in 5 and the number in 15.
  std::string IdDPS() const;

  // Settings of the national writers (set afresh by Configuracao).
  int TamMinSerieDPS = 1;
  std::string PrefixoTag;
  // The layout version the element tables' rows are weighed against.
  TContextoCampos Contexto;

 protected:
  std::string NameSpaceNacional() const;
  std::string VersaoLayout() const;
  // The layout version as the tables' version windows count it.
  double VersaoNumero() const;
};

}  // namespace vero::documents::nfse
