#include "documents/nfe/danfe/VozuNFeDAInutRLRetrato.h"

#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/nfe/danfe/VozuNFeDANFeFontes.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLClass.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::nfe::danfe {

using namespace vero::documents::report;

namespace {
constexpr double kLargura = 738;
}

TfrmNFeDAInutRLRetrato::TfrmNFeDAInutRLRetrato() {
  BeforePrint = Handler(&TfrmNFeDAInutRLRetrato::RLInutBeforePrint);

  rlb_01_Titulo = &AddBand("rlb_01_Titulo", TRLBandType::btTitle, 70);
  rlb_01_Titulo->Add<TRLDraw>("RLDraw1", 0, 0, kLargura, 66);
  const char* linhas[] = {"INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E",
                          "Não possui valor fiscal, simples representação do fato indicado abaixo.",
                          "CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA."};
  for (int i = 0; i < 3; ++i) {
    TRLLabel& l = AddText<TRLLabel>(*rlb_01_Titulo, "RLLabel" + std::to_string(i + 1), 0, 6 + 20.0 * i, kLargura, 18);
    l.Caption = linhas[i];
    l.Alignment = TRLAlignment::taCenter;
    l.Font = i == 0 ? FontePx(16, true) : FontePx(11, false);
  }

  rlb_02_Emitente = &AddBand("rlb_02_Emitente", TRLBandType::btTitle, 110);
  rlb_02_Emitente->Visible = false;
  AddText<TRLLabel>(*rlb_02_Emitente, "RLLabel4", 0, 2, kLargura, 16).Caption = "EMITENTE";
  rllRazaoEmitente = Caixa(*rlb_02_Emitente, "rllRazaoEmitente", "NOME / RAZÃO SOCIAL", 0, 20, 554);
  rllCNPJEmitente = Caixa(*rlb_02_Emitente, "rllCNPJEmitente", "CNPJ", 554, 20, 184);
  rllEnderecoEmitente = Caixa(*rlb_02_Emitente, "rllEnderecoEmitente", "ENDEREÇO", 0, 50, 440);
  rllBairroEmitente = Caixa(*rlb_02_Emitente, "rllBairroEmitente", "BAIRRO", 440, 50, 198);
  rllCEPEmitente = Caixa(*rlb_02_Emitente, "rllCEPEmitente", "CEP", 638, 50, 100);
  rllMunEmitente = Caixa(*rlb_02_Emitente, "rllMunEmitente", "MUNICÍPIO", 0, 80, 340);
  rllFoneEmitente = Caixa(*rlb_02_Emitente, "rllFoneEmitente", "FONE / FAX", 340, 80, 200);
  rllInscEstEmitente = Caixa(*rlb_02_Emitente, "rllInscEstEmitente", "INSCRIÇÃO ESTADUAL", 540, 80, 198);

  rlb_03_Inutilizacao = &AddBand("rlb_03_Inutilizacao", TRLBandType::btTitle, 170);
  rlb_03_Inutilizacao->AutoExpand = true;
  TRLLabel& t = AddText<TRLLabel>(*rlb_03_Inutilizacao, "RLLabel5", 0, 4, kLargura, 16);
  t.Caption = "INUTILIZAÇÃO DE NUMERAÇÃO";
  t.Font = FontePx(13, true);
  rllOrgao = Caixa(*rlb_03_Inutilizacao, "rllOrgao", "ORGÃO", 0, 22, 200);
  rllTipoAmbiente = Caixa(*rlb_03_Inutilizacao, "rllTipoAmbiente", "AMBIENTE", 200, 22, 538);
  rllTipoAmbiente->Font.Bold = true;
  rllAno = Caixa(*rlb_03_Inutilizacao, "rllAno", "ANO", 0, 52, 120);
  rllModelo = Caixa(*rlb_03_Inutilizacao, "rllModelo", "MODELO", 120, 52, 120);
  rllSerie = Caixa(*rlb_03_Inutilizacao, "rllSerie", "SÉRIE", 240, 52, 120);
  rllNumeracao = Caixa(*rlb_03_Inutilizacao, "rllNumeracao", "NÚMERAÇÃO INUTILIZADA", 360, 52, 378);
  rllStatus = Caixa(*rlb_03_Inutilizacao, "rllStatus", "STATUS", 0, 82, 440);
  rllProtocolo = Caixa(*rlb_03_Inutilizacao, "rllProtocolo", "Nº PROTOCOLO", 440, 82, 298);
  rlb_03_Inutilizacao->Add<TRLDraw>("RLDraw20", 0, 112, kLargura, 54);
  TRLLabel& j = AddText<TRLLabel>(*rlb_03_Inutilizacao, "RLLabel20", 3, 114, 300, 11);
  j.Caption = "JUSTIFICATIVA";
  j.Font = FontePx(8, false);
  rllJustificativa = &AddText<TRLMemo>(*rlb_03_Inutilizacao, "rllJustificativa", 3, 128, kLargura - 6, 34);
  rllJustificativa->AutoSize = true;
  rllJustificativa->Font = FontePx(12, false);

  rlb_07_Rodape = &AddBand("rlb_07_Rodape", TRLBandType::btFooter, 20);
  rllDataHoraImpressao = &AddText<TRLLabel>(*rlb_07_Rodape, "rllDataHoraImpressao", 0, 4, 369, 14);
  rllblSistema = &AddText<TRLLabel>(*rlb_07_Rodape, "rllblSistema", 369, 4, 369, 14);
  rllblSistema->Alignment = TRLAlignment::taRightJustify;
  rllDataHoraImpressao->Font = rllblSistema->Font = FontePx(8, false);
}

TRLLabel* TfrmNFeDAInutRLRetrato::Caixa(TRLBand& ABand, const std::string& ANome, const std::string& ALegenda,
                                        double ALeft, double ATop, double AWidth) {
  ABand.Add<TRLDraw>("RLDraw" + ANome, ALeft, ATop, AWidth, 30);
  TRLLabel& c = AddText<TRLLabel>(ABand, "RLLegenda" + ANome, ALeft + 3, ATop + 2, AWidth - 6, 11);
  c.Caption = ALegenda;
  c.Font = FontePx(8, false);
  TRLLabel& v = AddText<TRLLabel>(ABand, ANome, ALeft + 3, ATop + 13, AWidth - 6, 15);
  v.Font = FontePx(12, false);
  return &v;
}

void TfrmNFeDAInutRLRetrato::RLInutBeforePrint(TRLReport&, bool&) {
  AplicarParametros();
  PreencherInutilizacao();
}

void TfrmNFeDAInutRLRetrato::AplicarParametros() {
  TDFeReportFortes::AjustarMargem(*this, *fpDANFe);
  AplicarFonte(*this, fpDANFe->Fonte());
}

void TfrmNFeDAInutRLRetrato::PreencherInutilizacao() {
  const TRetInutNFe& r = fpInutNFe->RetInutNFe;
  Title = "Inutilização";
  if (fpNFe != nullptr) {
    const TEmit& e = fpNFe->emit;
    rllRazaoEmitente->Caption = e.xNome;
    rllCNPJEmitente->Caption = foundation::FormatarCNPJouCPF(e.CNPJCPF);
    std::string end = e.enderEmit.xLgr + ", " + e.enderEmit.nro;
    if (!e.enderEmit.xCpl.empty()) end += " " + e.enderEmit.xCpl;
    rllEnderecoEmitente->Caption = end;
    rllBairroEmitente->Caption = e.enderEmit.xBairro;
    rllCEPEmitente->Caption = foundation::FormatarCEP(e.enderEmit.CEP);
    rllMunEmitente->Caption = e.enderEmit.xMun;
    rllFoneEmitente->Caption = foundation::FormatarFone(e.enderEmit.fone);
    rllInscEstEmitente->Caption = e.IE;
  }
  rllOrgao->Caption = std::to_string(r.cUF);
  rllTipoAmbiente->Caption =
      r.tpAmb == VozuDFeConversao::TVozuTipoAmbiente::taProducao ? "PRODUÇÃO" : "HOMOLOGAÇÃO - SEM VALOR FISCAL";
  rllAno->Caption = std::to_string(r.ano);
  rllModelo->Caption = std::to_string(r.mod);
  rllSerie->Caption = std::to_string(r.serie);
  rllNumeracao->Caption = std::to_string(r.nNFIni) + " a " + std::to_string(r.nNFFin);
  rllStatus->Caption = std::to_string(r.cStat) + " - " + r.xMotivo;
  rllProtocolo->Caption = r.nProt + " " + foundation::FormatDateTimeBr(r.dhRecbto);
  rllJustificativa->SetText(rtl::StringReplace(r.xJust, fpDANFe->QuebraDeLinha(), "\r\n", rtl::rfReplaceAll));
  rllDataHoraImpressao->Caption = "DATA E HORA DA IMPRESSÃO: " + foundation::FormatDateTimeBr(rtl::Now());

  std::string sistema = rtl::Trim(fpDANFe->Sistema());
  if (!fpDANFe->Usuario().empty()) sistema = sistema.empty() ? fpDANFe->Usuario() : sistema + " - " + fpDANFe->Usuario();
  rllblSistema->Caption = sistema.empty() ? kCreditoRodape : sistema;
}

}  // namespace vero::documents::nfe::danfe
