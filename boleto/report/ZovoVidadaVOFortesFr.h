#pragma once
// The report form of the report-form boleto printer: seven reports, one per
// group of layouts, whose bands print once per title and pull their values
// from the current title through the recipes below. One form per print job.

#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "boleto/core/ZovoVidadaVOClass.h"
#include "documents/report/RLPDFFilter.h"
#include "documents/report/RLReport.h"

namespace vero::boleto {

class TZovoVidadaVOFortes;
class TVozuTitulo;

class TZovoVidadaVOFortesFr {
 public:
  // Runs FormCreate: optional bands, CIP boxes, scaling.
  explicit TZovoVidadaVOFortesFr(TZovoVidadaVOFortes* owner);
  ~TZovoVidadaVOFortesFr();
  TZovoVidadaVOFortesFr(const TZovoVidadaVOFortesFr&) = delete;
  TZovoVidadaVOFortesFr& operator=(const TZovoVidadaVOFortesFr&) = delete;

  vero::documents::report::TRLReport LayoutBoleto, BoletoCarne, BoletoReciboTopo, LayoutFaturaDetal, LayoutTermica,
      LayoutServicos, LayoutCarneA5;
  vero::documents::report::TRLPDFFilter RLPDFFilter1;

  // The report that serves a layout.
  vero::documents::report::TRLReport& RelatorioDoLayout(TZovaVezEduZur layout);

  TVozuTitulo* TituloAtual() const;
  void AplicarMargens(vero::documents::report::TRLReport& relatorio) const;
  // A blank text hides the code.
  static void CarregarQRCode(const std::string& texto, vero::documents::report::TRLQRCode& imagem);

  // The control of that name in any band of any report; raises when none
  // has it (a misspelt name in a band handler's table).
  vero::documents::report::TRLControl& Controle(const std::string& nome) const;
  void Definir(const std::string& nome, const std::string& texto) const;
  void DefinirLinhas(const std::string& nome, const std::vector<std::string>& linhas) const;
  std::string TextoDe(const std::string& nome) const;
  template <typename T>
  T& Como(const std::string& nome) const {
    return dynamic_cast<T&>(Controle(nome));
  }
  // Name, value pairs filled in order by a band handler.
  struct TValor {
    const char* Nome;
    std::string Texto;
  };
  void Definir(std::initializer_list<TValor> valores) const {
    for (const TValor& v : valores) Definir(v.Nome, v.Texto);
  }
  void Mostrar(const std::string& nome, bool visivel) const { Controle(nome).Visible = visivel; }

  // ---- value recipes shared by the bands ----
  std::string CodigoBanco() const;
  std::string TipoCedente() const;
  std::string LinhaCedente() const;
  static std::string Data(vero::rtl::TDateTime data);
  std::string Vencimento() const;
  std::string VencimentoGuardado() const;
  std::string DataProcessamento() const;
  std::string Valor(const char* mascara) const;
  std::string ValorGuardado(const char* mascara) const;
  std::string EspecieMoeda() const;
  std::string NossoNumero() const;
  std::string CodigoBeneficiario() const;
  std::string CarteiraImpressa() const;
  std::string AceiteImpresso() const;
  std::string CodigoBarras() const;
  std::string LinhaDigitavel() const;
  // Rebuilt for every title: its messages, then the standard texts.
  const std::vector<std::string>& Instrucoes();
  const std::vector<std::string>& OrientacoesBanco() const;
  std::string CPFCNPJPagador() const;
  std::string EnderecoPagador() const;
  std::string TipoAvalista() const;
  std::string LinhaAvalista() const;
  std::string EnderecoAvalista() const;
  bool TemAvalista() const;
  std::string EnderecoCedenteFone() const;
  std::string EnderecoCedenteCEP() const;
  std::string EnderecoCedenteEspacado() const;
  void LogoBanco(vero::documents::report::TRLImage& imagem) const;
  void LogoEmpresa(vero::documents::report::TRLImage& imagem) const;
  void QRCodePIX(vero::documents::report::TRLQRCode& imagem) const;
  void ConfigurarBarras(vero::documents::report::TRLBarcode& barras, double largura = 432) const;

 private:
  void FormCreate();
  void ValidarCIP();
  void Escalar(double fator);

  // The reports and their band handlers, by family of layouts.
  void CriarLayoutBoleto();
  void CriarBoletoReciboTopo();
  void CriarBoletoCarne();
  void CriarLayoutCarneA5();
  void CriarLayoutTermica();
  void CriarLayoutFaturaDetal();
  void CriarLayoutServicos();
  // Title iteration shared by every report.
  void Iterar(vero::documents::report::TRLReport& relatorio, const std::vector<std::string>& rotulosSoftwareHouse);

  void RLBand4BeforePrint();
  void rlbndComprovanteEntrega2BeforePrint();
  void RLBandPixBeforePrint();
  void RLBand1BeforePrint();
  void RLBand2BeforePrint();
  void RLBand5BeforePrint();
  void RLBand3BeforePrint();
  void RLBandCarneA5TopoBeforePrint();
  void RLBand7BeforePrint();
  void RLBandReciboPagDetalBeforePrint();
  void RLBandDetalhamentoBeforePrint(vero::documents::report::TRLBand& banda);
  void RLBand6BeforePrint();
  void RLBand8BeforePrint();
  void Verso();
  void RLBandServicosTopoBeforePrint();
  void RLBandTituloServicosBeforePrint();

  TZovoVidadaVOFortes* fImpressora;
  // Every named control of the seven reports, for the band handlers.
  std::unordered_map<std::string, vero::documents::report::TRLControl*> fControles;
  int fIndiceRegistro = 0;
  std::unique_ptr<std::vector<std::string>> fInstrucoes;
  vero::documents::report::TRLReport* fImprimindo = nullptr;
};

}  // namespace vero::boleto
