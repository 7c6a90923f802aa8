#pragma once
// The GTIN look-up's enumerations, its configuration tree (section "GTIN")
// and its built-in service addresses.

#include <memory>
#include <string>

#include "documents/core/dfe/ArquivosConf.h"
#include "documents/core/dfe/VozuDFeConfiguracoes.h"

namespace vero::services {

enum class TVersaoGTIN { ve100 };
enum class TSchemaGTIN { schErro, schconsGTIN };
enum class TLayOutGTIN { LayGTINConsulta };

double VersaoGTINToDbl(TVersaoGTIN versao);
std::string LayOutGTINToServico(TLayOutGTIN layout);
// Any name but "GTINConsulta" raises EVozuException.
TLayOutGTIN ServicoToLayOutGTIN(const std::string& servico);
TSchemaGTIN LayOutGTINToSchema(TLayOutGTIN layout);
std::string SchemaGTINToStr(TSchemaGTIN schema);

// The shared endpoint's host, one constant the tests replace with their
// stand-in; the built-in address text follows it.
std::string HostGTIN();
void RedirecionarHostGTIN(std::string baseTeste);
// The text of the resource "VozuGTINServicos".
std::string TextoServicosGTIN();

class TGeralConfGTIN : public vero::documents::TGeralConf {
 public:
  explicit TGeralConfGTIN(vero::documents::TConfiguracoes* configuracoes);
  void Assign(const vero::documents::TGeralConf& source) override;
  void GravarIni(vero::rtl::TCustomIniFile& ini) const override;
  void LerIni(const vero::rtl::TCustomIniFile& ini) override;

  TVersaoGTIN VersaoDF() const { return fVersaoDF; }
  void SetVersaoDF(TVersaoGTIN valor) { fVersaoDF = valor; }

 private:
  TVersaoGTIN fVersaoDF = TVersaoGTIN::ve100;
};

class TArquivosConfGTIN : public vero::documents::TArquivosConf {
 public:
  explicit TArquivosConfGTIN(vero::documents::TConfiguracoes* configuracoes);
  void Assign(const vero::documents::TArquivosConf& source) override;
  void GravarIni(vero::rtl::TCustomIniFile& ini) const override;
  void LerIni(const vero::rtl::TCustomIniFile& ini) override;

  std::string PathGTIN;
};

class TConfiguracoesGTIN : public vero::documents::TConfiguracoes {
 public:
  explicit TConfiguracoesGTIN(vero::rtl::TComponent* owner = nullptr);
  TGeralConfGTIN& Geral() const { return static_cast<TGeralConfGTIN&>(TConfiguracoes::Geral()); }
  TArquivosConfGTIN& Arquivos() const { return static_cast<TArquivosConfGTIN&>(TConfiguracoes::Arquivos()); }

 protected:
  std::unique_ptr<vero::documents::TGeralConf> CreateGeralConf() override;
  std::unique_ptr<vero::documents::TArquivosConf> CreateArquivosConf() override;
};

}  // namespace vero::services
