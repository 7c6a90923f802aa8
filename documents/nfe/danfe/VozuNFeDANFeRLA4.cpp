#include "documents/nfe/danfe/VozuNFeDANFeRLA4.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/core/vknConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/danfe/VozuNFeDANFeFontes.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLClass.h"
#include "documents/report/RLCanvas.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::nfe::danfe {

using namespace vero::documents::report;
namespace conv = vero::documents::vknConversao;
namespace convNFe = vero::documents::vknConversaoNFe;
using VozuDFeConversao::TVozuTipoAmbiente;
using VozuDFeConversao::TVozuTipoEmissao;

namespace {

int CodigoTpEmis(TVozuTipoEmissao ATipo) { return static_cast<int>(ATipo) + 1; }

}  // namespace

std::string NomeFonteDANFE(TNomeFonte ANome) {
  switch (ANome) {
    case TNomeFonte::nfCourierNew: return "Courier New";
    case TNomeFonte::nfArial: return "Arial";
    case TNomeFonte::nfTimesNewRoman: return "Times New Roman";
  }
  return {};
}

std::string MoedaDANFE(const rtl::Currency& AValor) { return foundation::FormatFloatBr(AValor.ToDouble()); }

std::string LogradouroDANFE(const std::string& AxLgr, const std::string& Anro, const std::string& AxCpl,
                            const std::string& ASeparadorCpl) {
  std::string s = AxLgr;
  if (Anro != "0") s += ", " + Anro;
  if (!AxCpl.empty()) s += ASeparadorCpl + AxCpl;
  return s;
}

TRLLabel& TfrlDANFeRLA4::Texto(TRLBand& ABand, const std::string& ANome, const std::string& ACaption, double ALeft,
                               double ATop, double AWidth, double AHeight, double APx, bool ABold, int ATag) {
  TRLLabel& l = AddText<TRLLabel>(ABand, ANome, ALeft, ATop, AWidth, AHeight);
  l.Caption = ACaption;
  l.Font = FontePx(APx, ABold);
  l.Tag = ATag;
  fRotulos[ANome] = &l;
  return l;
}

TRLLabel* TfrlDANFeRLA4::Celula(TBloco& B, int ALinha, const std::string& ANome, const std::string& ALegenda,
                                double ALeft, double AWidth) {
  TRLDraw& q = B.Band->Add<TRLDraw>("RLDraw" + ANome, ALeft, 0, AWidth, 30);
  TRLLabel& c = Texto(*B.Band, "RLLegenda" + ANome, ALegenda, ALeft + 2, 0, AWidth - 4, 9, 7, false, 10);
  TRLLabel& v = Texto(*B.Band, ANome, "", ALeft + 3, 0, AWidth - 6, 14, 11, true, 703);
  B.Celulas.push_back({ALinha, &q, &c, &v});
  return &v;
}

void TfrlDANFeRLA4::PosicionarBloco(TBloco& B, int r) {
  for (TCelula& c : B.Celulas) {
    const double t = B.Topo + c.Linha * r;
    c.Quadro->Top = t;
    c.Quadro->Height = r;
    c.Legenda->Top = t + 1;
    c.Valor->Top = t + r - c.Valor->Height;
  }
  int linhas = 0;
  for (const TCelula& c : B.Celulas) linhas = std::max(linhas, c.Linha + 1);
  B.Band->Height = B.Topo + linhas * r + 2;
}

TRLLabel* TfrlDANFeRLA4::Rotulo(const std::string& ANome) const {
  const auto it = fRotulos.find(ANome);
  return it == fRotulos.end() ? nullptr : it->second;
}

void TfrlDANFeRLA4::LimparRotulos(int ADe, int AAte, const std::string& APrefixo1, const std::string& APrefixo2,
                                  const std::string& APrefixo3) {
  for (int i = ADe; i <= AAte; ++i)
    for (const std::string& p : {APrefixo1, APrefixo2, APrefixo3})
      if (p != "VAZIO")
        if (TRLLabel* l = Rotulo(p + std::to_string(i))) l->Caption = "";
}

// ---------------------------------------------------------------------------
// Handlers

void TfrlDANFeRLA4::RLNFeDataRecord(TRLReport&, int RecNo, bool& Eof) { Eof = RecNo > 1; }

void TfrlDANFeRLA4::subItensDataRecord(TRLSubDetail&, int RecNo, bool& Eof) {
  fpIndiceItem = RecNo - 1;
  Eof = fpNFe->det.Count() < RecNo;
}

void TfrlDANFeRLA4::rlbContinuacaoInformacoesComplementaresBeforePrint(TRLBand&, bool&) {
  if (PageNumber() == 1 && !fpDANFe->ImprimeContinuacaoDadosAdicionaisPrimeiraPagina) NewPage();
}

void TfrlDANFeRLA4::CriarAvisos(double ALargura) {
  rlbCanceladaDenegada = &AddBand("rlbCanceladaDenegada", TRLBandType::btColumnHeader, 30);
  RLLCanceladaDenegada = &Texto(*rlbCanceladaDenegada, "RLLCanceladaDenegada", "", 0, 4, ALargura, 22, 16, true, 0);
  RLLCanceladaDenegada->Font.Color = clWhite;
  RLLCanceladaDenegada->Transparent = false;
  RLLCanceladaDenegada->Color = clGray;
  RLLCanceladaDenegada->Alignment = TRLAlignment::taCenter;

  rlbAvisoContingencia = &AddBand("rlbAvisoContingencia", TRLBandType::btColumnHeader, 36);
  rllAvisoContingencia = &Texto(*rlbAvisoContingencia, "rllAvisoContingencia", "", 0, 1, ALargura, 20, 16, true, 0);
  rllAvisoContingencia->Font.Color = clWhite;
  rllAvisoContingencia->Transparent = false;
  rllAvisoContingencia->Color = clGray;
  rllAvisoContingencia->Alignment = TRLAlignment::taCenter;
  rllContingencia = &Texto(*rlbAvisoContingencia, "rllContingencia",
                           "Data / Hora da entrada em contingência: 00/00/0000 00:00:00  Motivo: ", 0, 22, ALargura,
                           12, 9, false, 0);
}

int TfrlDANFeRLA4::PosicionarBlocosCabecalho() {
  const int r = fpDANFe->AltLinhaComun > 0 ? fpDANFe->AltLinhaComun : 30;
  for (TBloco* b : {&fIdent, &fDest, &fFaturaReal, &fImposto, &fTransp}) PosicionarBloco(*b, r);
  rlbEmitente->Height = fIdent.Topo + 2 * r + 2;
  return r;
}

void TfrlDANFeRLA4::RegrasDePagina() {
  if (PageNumber() <= 1) return;
  rlbISSQN->Visible = false;
  rlbDadosAdicionais->Visible = false;
  if (fpTotalItens < 1) {
    rlbCabecalhoItens->Visible = false;
  } else {
    rlbCabecalhoItens->Visible = true;
    lblDadosDoProduto->Caption = "CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS";
    rliMarcaDagua1->Top = 300;
  }
}

// ---------------------------------------------------------------------------
// Start-up steps

bool TfrlDANFeRLA4::CarregarImagens() {
  TVozuNFeDANFeRL& d = *fpDANFe;
  const bool logo = TDFeReportFortes::CarregarLogo(*rliLogo, d.Logo());
  std::error_code ec;
  if (!d.MarcadAgua.empty() && std::filesystem::is_regular_file(d.MarcadAgua, ec))
    rliMarcaDagua1->LoadFromFile(d.MarcadAgua);
  return logo;
}

double TfrlDANFeRLA4::PreencherResumoCanhoto() {
  const TNFe& n = *fpNFe;
  TVozuNFeDANFeRL& d = *fpDANFe;
  if (!d.ExibeResumoCanhoto) {
    rllResumo->Visible = false;
    return 15;
  }
  rllResumo->Caption = !d.TextoResumoCanhoto.empty()
                           ? d.TextoResumoCanhoto
                           : "EMISSÃO: " + foundation::FormatDateBr(n.ide.dEmi) + "  -  " + "DEST. / REM.: " +
                                 n.dest.xNome + "  -  " + "VALOR TOTAL: R$ " + MoedaDANFE(n.total.ICMSTot.vNF);
  rllResumo->Visible = true;
  return 25;
}

void TfrlDANFeRLA4::PreencherSistemaUsuario() {
  TVozuNFeDANFeRL& d = *fpDANFe;
  rllSistema->Visible = !d.Sistema().empty();
  rllSistema->Caption = d.Sistema();
  rllUsuario->Visible = !d.Usuario().empty();
  rllUsuario->Caption = "DATA / HORA DA IMPRESSÃO: " + foundation::FormatDateTimeBr(rtl::Now()) + " - " + d.Usuario();
  const bool homologacao = fpNFe->ide.tpAmb == TVozuTipoAmbiente::taHomologacao;
  rllHomologacao->Visible = homologacao;
  rllHomologacao->Caption = homologacao ? "AMBIENTE DE HOMOLOGAÇÃO - NF-E SEM VALOR FISCAL" : "";
}

void TfrlDANFeRLA4::AplicarStatus() {
  const TNFe& n = *fpNFe;
  // The first matching row applies.
  rllDadosVariaveis3_Descricao->Visible = rllDadosVariaveis3->Visible = true;
  rllXmotivo->Visible = true;
  const int cStat = n.procNFe.cStat;
  const int tpEmis = CodigoTpEmis(n.ide.tpEmis);
  const auto status = [&](const std::string& ATexto, const std::string& ACaptionProtocolo) {
    rllXmotivo->Caption = ATexto;
    RLLCanceladaDenegada->Caption = ATexto;
    rlbCanceladaDenegada->Visible = true;
    rllDadosVariaveis3_Descricao->Caption = ACaptionProtocolo;
  };
  if (fpDANFe->Cancelada) {
    status("NF-e CANCELADA", "PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO");
  } else if (cStat < 1 && (tpEmis == 1 || tpEmis == 3)) {
    rllXmotivo->Caption = "NF-E NÃO ENVIADA PARA SEFAZ";
    rllDadosVariaveis3_Descricao->Visible = rllDadosVariaveis3->Visible = false;
    rllHomologacao->Visible = true;
    rllHomologacao->Caption = "NF-e NÃO PROTOCOLADA NA SEFAZ - SEM VALOR FISCAL";
  } else if (cStat < 1) {
    rllXmotivo->Caption = "";
  } else if (cStat == 100 || cStat == 150) {
    rllXmotivo->Visible = false;
  } else if (cStat == 101 || cStat == 135 || cStat == 151 || cStat == 155) {
    status("NF-e CANCELADA", "PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO");
  } else if (cStat == 110 || cStat == 205 || cStat == 301 || cStat == 302) {
    status("NF-e DENEGADA", "PROTOCOLO DE DENEGAÇÃO DE USO");
  } else {
    rllXmotivo->Caption = n.procNFe.xMotivo;
    rllDadosVariaveis3_Descricao->Visible = rllDadosVariaveis3->Visible = false;
  }
}

void TfrlDANFeRLA4::OcultarPreImpressos() {
  static const char* const kNomes[] = {
      "rllRecebemosDe", "rllResumo",     "rllDataRecebimento", "rllIdentificacao", "rllNFe",         "rliCanhoto",
      "rliCanhoto1",    "rliCanhoto2",   "rliCanhoto3",        "rliDivisao",       "rliTipoEntrada", "rllDANFE",
      "rllDocumento1",  "rllDocumento2", "rllTipoEntrada",     "rllTipoSaida",     "rllEmitente",    "rliLogo",
      "rlmEmitente",    "rlmEndereco",   "rliEmitente",        "rllChaveAcesso",   "rliChave",       "rliChave2",
      "rliChave3"};
  for (const char* nome : kNomes) {
    if (TRLControl* c = Background().FindControl(nome)) c->Visible = false;
    for (const auto& item : Bands())
      if (auto* b = dynamic_cast<TRLBand*>(item.get()))
        if (TRLControl* c = b->FindControl(nome)) c->Visible = false;
  }
}

void TfrlDANFeRLA4::FecharQuadroContinuacao() {
  if (!rlbContinuacaoInformacoesComplementares->Visible) return;
  const TRLCanvas canvas;
  TRLBand& c = *rlbContinuacaoInformacoesComplementares;
  const double fundo = rlmContinuacaoDadosAdicionais->Top + rlmContinuacaoDadosAdicionais->PrintHeight(canvas);
  TRLControl* sup = c.FindControl("LinhaDCSuperior");
  TRLControl* inf = c.FindControl("LinhaDCInferior");
  inf->Top = fundo + 2;
  for (const char* lado : {"LinhaDCEsquerda", "LinhaDCDireita"}) {
    TRLControl* l = c.FindControl(lado);
    l->Top = sup->Top;
    l->Height = inf->Top - sup->Top + 1;
  }
}

double TfrlDANFeRLA4::ExpandirDadosAdicionais(double AFolga) {
  const TRLCanvas canvas;
  rlbDadosAdicionais->AutoExpand = true;
  rlmDadosAdicionais->AutoSize = true;
  TRLControl* moldura = rlbDadosAdicionais->FindControl("RLDraw50");
  TRLControl* divisao = rlbDadosAdicionais->FindControl("RLDraw51");
  const double altura =
      rlmDadosAdicionais->Top + rlmDadosAdicionais->PrintHeight(canvas) - Rotulo("RLLabel18")->Top + AFolga;
  // Never below the designed frame: the fisco area keeps its room.
  moldura->Height = divisao->Height = std::max(altura, moldura->Height);
  rllSistema->Top = rllUsuario->Top = moldura->Top + moldura->Height + 2;
  rlbDadosAdicionais->Height = rllSistema->Top + rllSistema->Height + 2;
  return moldura->Height;
}

// ---------------------------------------------------------------------------
// Title, issuer and parties

std::string TfrlDANFeRLA4::TextoSerie() const {
  return "SÉRIE " + foundation::FormatFloatBr(fpNFe->ide.serie, "000");
}

void TfrlDANFeRLA4::PreencherIdentificacao() {
  const TNFe& n = *fpNFe;
  TVozuNFeDANFeRL& d = *fpDANFe;
  const TRLCanvas canvas;
  rllChave->Caption = FormatarChaveAcesso(n.infNFe.Id);
  // The key text shrinks until it fits 10 pixels inside the key box.
  const double limite = rliChave->Left + rliChave->Width - 10;
  while (rllChave->Font.Size > 1 &&
         rllChave->Left + (rllChave->Width + MmToPx(canvas.TextWidth(rllChave->Font, rllChave->Caption))) / 2 >
             limite)
    rllChave->Font.Size -= 1;
  rlbCodigoBarras->Visible = true;
  rlbCodigoBarras->Caption = ExtrairChaveAcesso(n.infNFe.Id);

  const std::string numero = "Nº " + TextoNumeroNota(n, d.FormatarNumeroDocumento);
  rllNumNF0->Caption = rllNumNF1->Caption = numero;
  rllSERIE0->Caption = rllSERIE1->Caption = TextoSerie();
  rllNatOperacao->Caption = n.ide.natOp;
  rllEntradaSaida->Caption = conv::TpNFToStr(n.ide.tpNF);
  Rotulo("rllEmissao")->Caption = foundation::FormatDateBr(n.ide.dEmi);
  Rotulo("rllSaida")->Caption = n.ide.dSaiEnt == 0 ? "" : foundation::FormatDateBr(n.ide.dSaiEnt);
  TRLLabel* hora = Rotulo("rllHoraSaida");
  if (n.infNFe.versao != 2.00) {
    const double frac = n.ide.dSaiEnt - std::floor(n.ide.dSaiEnt);
    hora->Caption = frac == 0 ? "" : foundation::FormatDateTimeBr(n.ide.dSaiEnt, "hh:nn:ss");
  } else {
    hora->Caption = n.ide.hSaiEnt == 0 ? "" : foundation::FormatDateTimeBr(n.ide.hSaiEnt, "hh:nn:ss");
  }

  // A cancelled or denied note keeps its status caption.
  if (!rlbCanceladaDenegada->Visible) rllDadosVariaveis3_Descricao->Caption = "PROTOCOLO DE AUTORIZAÇÃO DE USO";
  const int tpEmis = CodigoTpEmis(n.ide.tpEmis);
  rlbCodigoBarrasFS->Visible = tpEmis == 2 || tpEmis == 5;
  rlbAvisoContingencia->Visible = tpEmis != 1;
  rllAvisoContingencia->Caption = "DANFE em Contingência - Impresso em decorrência de problemas técnicos";
  const auto portal = [&](bool AVisivel, bool ATerceira) {
    rllDadosVariaveis1a->Visible = rllDadosVariaveis1b->Visible = AVisivel;
    if (rllDadosVariaveis1c != nullptr) rllDadosVariaveis1c->Visible = AVisivel && ATerceira;
  };
  portal(false, false);
  const auto protocolo = [&] {
    if (!d.Protocolo.empty()) return d.Protocolo;
    return n.procNFe.nProt + " " + (n.procNFe.dhRecbto == 0 ? "" : foundation::FormatDateTimeBr(n.procNFe.dhRecbto));
  };
  if (tpEmis == 2 || tpEmis == 5) {
    rllDadosVariaveis3_Descricao->Caption = "DADOS DA NF-E";
    const std::string chave = d.VozuNFe() != nullptr ? d.VozuNFe()->CalcularDadosContingencia(n) : "";
    rlbCodigoBarrasFS->Caption = chave;
    rllDadosVariaveis3->Caption = FormatarChaveAcesso(chave);
  } else if (tpEmis == 4) {
    portal(true, false);
    rlbAvisoContingencia->Visible = n.procNFe.nProt.empty();
    if (rlbAvisoContingencia->Visible) {
      rllAvisoContingencia->Caption =
          "DANFE impresso em contingência - DPEC regularmente recebida pela Receita Federal do Brasil";
      rllDadosVariaveis3_Descricao->Caption = "NÚMERO DE REGISTRO DO EPEC";
      if (!d.Protocolo.empty()) rllDadosVariaveis3->Caption = d.Protocolo;
    } else {
      rllDadosVariaveis3->Caption =
          n.procNFe.nProt + " " + (n.procNFe.dhRecbto == 0 ? "" : foundation::FormatDateTimeBr(n.procNFe.dhRecbto));
    }
  } else if (tpEmis != 9) {
    portal(n.procNFe.cStat > 0, true);
    rllDadosVariaveis3->Caption = protocolo();
  }
  if (n.ide.dhCont > 0 && !n.ide.xJust.empty())
    rllContingencia->Caption = "Data / Hora da entrada em contingência: " + foundation::FormatDateTimeBr(n.ide.dhCont) +
                               " Motivo contingência: " + n.ide.xJust;
}

void TfrlDANFeRLA4::PreencherEmitentePadrao(bool ATracoAntesDoCep) {
  const TEmit& e = fpNFe->emit;
  TVozuNFeDANFeRL& d = *fpDANFe;
  if (fpRecebemosDe.empty()) fpRecebemosDe = rllRecebemosDe->Caption;
  rllRecebemosDe->Caption = rtl::StringReplace(fpRecebemosDe, "%s", e.xNome, rtl::rfReplaceAll);
  const TenderEmit& en = e.enderEmit;
  rlmEmitente->AutoSize = rlmEndereco->AutoSize = false;
  rllInscricaoEstadual->Caption = e.IE;
  rllInscrEstSubst->Caption = e.IEST;
  rllCNPJ->Caption = foundation::FormatarCNPJouCPF(e.CNPJCPF);
  rlmEmitente->SetText(d.ManterNomeImpresso(e.xNome, e.xFant));
  rlmEndereco->Top = rlmEmitente->Top + rlmEmitente->Height;
  rlmEndereco->Lines.clear();
  std::string l1 = rtl::Trim(en.xLgr);
  if (en.nro != "0") l1 += ", " + en.nro;
  l1 += " " + rtl::Trim(en.xCpl) + " - " + rtl::Trim(en.xBairro) + (ATracoAntesDoCep ? " - CEP:" : " CEP:") +
        foundation::FormatarCEP(en.CEP) + " - " + en.xMun + " - " + en.UF;
  rlmEndereco->Lines.push_back(l1);
  rlmEndereco->Lines.push_back("TEL: " + foundation::FormatarFone(en.fone));
  if (!d.Site().empty()) rlmEndereco->Lines.push_back(d.Site());
  if (!d.Email().empty()) rlmEndereco->Lines.push_back(d.Email());
  rlmEndereco->Height = rliEmitente->Height - rlmEndereco->Top - 15;
}

void TfrlDANFeRLA4::PreencherDestinatario() {
  const TDest& t = fpNFe->dest;
  Rotulo("rllDestCNPJ")->Caption =
      !t.idEstrangeiro.empty() ? t.idEstrangeiro : foundation::FormatarCNPJouCPF(t.CNPJCPF);
  Rotulo("rllDestIE")->Caption = t.IE;
  Rotulo("rllDestNome")->Caption = t.xNome;
  Rotulo("rllDestEndereco")->Caption = LogradouroDANFE(t.enderDest.xLgr, t.enderDest.nro, t.enderDest.xCpl, " ");
  Rotulo("rllDestBairro")->Caption = t.enderDest.xBairro;
  Rotulo("rllDestCidade")->Caption = t.enderDest.xMun;
  Rotulo("rllDestUF")->Caption = t.enderDest.UF;
  Rotulo("rllDestCEP")->Caption = foundation::FormatarCEP(t.enderDest.CEP);
  Rotulo("rllDestFone")->Caption = foundation::FormatarFone(t.enderDest.fone);
}

namespace {
template <typename TLocal, typename FRotulo>
void PreencherLocalDe(const TLocal& L, TRLBand& ABand, const std::string& P, const std::string& ACep,
                      FRotulo&& ARotulo) {
  ABand.Visible = !L.xLgr.empty();
  if (!ABand.Visible) return;
  ARotulo(P + "Nome")->Caption = L.xNome;
  ARotulo(P + "Documento")->Caption = foundation::FormatarCNPJouCPF(L.CNPJCPF);
  ARotulo(P + "IE")->Caption = L.IE;
  ARotulo(P + "Endereco")->Caption = LogradouroDANFE(L.xLgr, L.nro, L.xCpl, " - ");
  ARotulo(P + "Bairro")->Caption = L.xBairro;
  ARotulo(ACep)->Caption = foundation::FormatarCEP(L.CEP);
  ARotulo(P + "Municipio")->Caption = L.xMun;
  ARotulo(P + "UF")->Caption = L.UF;
  ARotulo(P + "Telefone")->Caption = foundation::FormatarFone(L.fone);
}
}  // namespace

void TfrlDANFeRLA4::PreencherLocal(bool AEntrega, TRLBand& ABand) {
  const auto rotulo = [this](const std::string& ANome) { return Rotulo(ANome); };
  if (AEntrega)
    PreencherLocalDe(fpNFe->entrega, ABand, "RLLquadroEntrega", "RLLquadroEntregaCep", rotulo);
  else
    PreencherLocalDe(fpNFe->retirada, ABand, "RLLquadroRetirada", "RLLquadroRetiradaCEP", rotulo);
}

// ---------------------------------------------------------------------------
// Invoice, payment, taxes, transport, ISSQN

void TfrlDANFeRLA4::PreencherFatura(const std::string& AAVista, const double* AEsquerdas) {
  const TNFe& n = *fpNFe;
  const bool exibe = fpDANFe->ExibeCampoFatura;
  rlbFaturaReal->Visible = exibe;
  TRLLabel* pag = Rotulo("RlbDadoPagamento");
  if (n.infNFe.versao >= 4.00) {
    Rotulo("RLLegendaRlbDadoPagamento")->Caption = "";
    pag->Caption = "DADOS DA FATURA";
    rlbFaturaReal->Visible = !n.cobr.fat.nFat.empty() && exibe;
  } else {
    const int ind = static_cast<int>(n.ide.indPag);
    if (ind >= 0 && ind <= 2) {
      pag->Caption = ind == 0 ? AAVista : ind == 1 ? "PAGAMENTO A PRAZO" : "OUTROS";
      rlbFaturaReal->Visible = !n.cobr.fat.nFat.empty() && exibe;
    }
  }
  const char* const nomes[] = {"RlbDadoNumero", "RlbDadoValorOriginal", "RlbDadoValorDesconto",
                               "RlbDadoValorLiquido"};
  const char* const legendas[] = {"NÚMERO", "VALOR ORIGINAL", "VALOR DESCONTO", "VALOR LÍQUIDO"};
  const bool temFat = !n.cobr.fat.nFat.empty();
  const std::string valores[] = {n.cobr.fat.nFat, MoedaDANFE(n.cobr.fat.vOrig), MoedaDANFE(n.cobr.fat.vDesc),
                                 MoedaDANFE(n.cobr.fat.vLiq)};
  for (int i = 0; i < 4; ++i) {
    TRLLabel* leg = Rotulo(std::string("RLLegenda") + nomes[i]);
    TRLLabel* val = Rotulo(nomes[i]);
    leg->Caption = temFat ? legendas[i] : "";
    val->Caption = temFat ? valores[i] : "";
    if (temFat && AEsquerdas != nullptr) {
      val->Left += AEsquerdas[i] - leg->Left;  // the value follows its caption
      leg->Left = AEsquerdas[i];
    }
  }
}

int TfrlDANFeRLA4::PreencherCelulasDuplicatas(int AMaximo) {
  const TDupCollection& dup = fpNFe->cobr.dup;
  LimparRotulos(1, AMaximo, "rllFatNum", "rllFatData", "rllFatValor");
  const int n = std::min(dup.Count(), AMaximo);
  for (int i = 0; i < n; ++i) {
    const std::string k = std::to_string(i + 1);
    Rotulo("rllFatNum" + k)->Caption = dup[i]->nDup;
    Rotulo("rllFatData" + k)->Caption = foundation::FormatDateBr(dup[i]->dVenc);
    Rotulo("rllFatValor" + k)->Caption = MoedaDANFE(dup[i]->vDup);
  }
  return n;
}

int TfrlDANFeRLA4::PreencherCelulasPagamentos(int AMaximo) {
  const TpagCollection& pag = fpNFe->pag;
  LimparRotulos(0, AMaximo - 1, "RLPagDescricao", "RLPagValor", "VAZIO");
  const int n = std::min(pag.Count(), AMaximo);
  for (int i = 0; i < n; ++i) {
    Rotulo("RLPagDescricao" + std::to_string(i))->Caption =
        convNFe::FormaPagamentoToDescricao(pag[i]->tPag, pag[i]->xPag);
    Rotulo("RLPagValor" + std::to_string(i))->Caption = MoedaDANFE(pag[i]->vPag);
  }
  return n;
}

double TfrlDANFeRLA4::CalcularAlturaQuadro(int ACelulas, int APorLinha, double APasso, double AExtra, TRLBand& ABand,
                                           const std::string& AQuadro, const std::string& ADivisoria, int ADe,
                                           int AAte) {
  const int linhas = ACelulas / APorLinha + (ACelulas % APorLinha != 0 ? 1 : 0);
  const double altura = linhas <= 1 ? 27 : 27 + APasso * (linhas - 1);
  TRLControl* q = ABand.FindControl(AQuadro);
  q->Height = altura;
  ABand.Height = altura + AExtra;
  for (int i = ADe; i <= AAte; ++i)
    if (TRLControl* d = ABand.FindControl(ADivisoria + std::to_string(i))) {
      d->Top = q->Top;
      d->Height = altura;
    }
  return altura;
}

void TfrlDANFeRLA4::PreencherValoresImpostos() {
  const TICMSTot& t = fpNFe->total.ICMSTot;
  const std::pair<const char*, const rtl::Currency*> valores[] = {
      {"rllBaseICMS", &t.vBC},          {"rllValorICMS", &t.vICMS},        {"rllBaseICMSST", &t.vBCST},
      {"rllValorICMSST", &t.vST},       {"rllTotalTributos", &t.vTotTrib}, {"rllTotalProdutos", &t.vProd},
      {"rllValorFrete", &t.vFrete},     {"rllValorSeguro", &t.vSeg},       {"rllDescontos", &t.vDesc},
      {"rllAcessorias", &t.vOutro},     {"rllValorIPI", &t.vIPI},          {"rllTotalNF", &t.vNF}};
  for (const auto& [nome, valor] : valores) Rotulo(nome)->Caption = MoedaDANFE(*valor);
}

void TfrlDANFeRLA4::PreencherTransporte() {
  const TTransp& tr = fpNFe->transp;
  bool ok = false;
  const auto versao = convNFe::DblToVersaoDF(ok, fpNFe->infNFe.versao);
  Rotulo("rllTransModFrete")->Caption = convNFe::ModalidadeFreteToDescStr(tr.modFrete, versao);
  Rotulo("rllTransCNPJ")->Caption =
      rtl::Trim(tr.transporta.CNPJCPF).empty() ? "" : foundation::FormatarCNPJouCPF(tr.transporta.CNPJCPF);
  Rotulo("rllTransNome")->Caption = tr.transporta.xNome;
  Rotulo("rllTransIE")->Caption = tr.transporta.IE;
  Rotulo("rllTransEndereco")->Caption = tr.transporta.xEnder;
  Rotulo("rllTransCidade")->Caption = tr.transporta.xMun;
  Rotulo("rllTransUF")->Caption = tr.transporta.UF;
  Rotulo("rllTransCodigoANTT")->Caption = tr.veicTransp.RNTC;
  Rotulo("rllTransPlaca")->Caption = tr.veicTransp.placa;
  Rotulo("rllTransUFPlaca")->Caption = tr.veicTransp.UF;

  const auto preencher = [&](TRLLabel* const* L, const TVolCollectionItem& v, bool AQtdeMinimaUm) {
    L[0]->Caption = (AQtdeMinimaUm ? v.qVol >= 1 : v.qVol > 0) ? std::to_string(v.qVol) : "";
    L[1]->Caption = v.esp;
    L[2]->Caption = v.marca;
    L[3]->Caption = v.nVol;
    L[4]->Caption =
        v.pesoB.ToDouble() > 0 ? foundation::FormatFloatBr(v.pesoB.ToDouble(), foundation::FloatMask(3)) : "";
    L[5]->Caption =
        v.pesoL.ToDouble() > 0 ? foundation::FormatFloatBr(v.pesoL.ToDouble(), foundation::FloatMask(3)) : "";
  };
  if (tr.vol.Count() == 0) {
    for (TRLLabel* l : rllCabVolume) l->Caption = "";
    return;
  }
  preencher(rllCabVolume, *tr.vol[0], false);
  for (int k = 1; k < tr.vol.Count(); ++k) {
    TRLLabel* novos[6];
    for (int i = 0; i < 6; ++i) {
      const TRLLabel& base = *rllCabVolume[i];
      TRLLabel& l = rlbTransp->Add<TRLLabel>(base.Name + std::to_string(k), base.Left, base.Top + k * base.Height,
                                            base.Width, base.Height);
      l.Alignment = base.Alignment;
      l.AutoSize = base.AutoSize;
      l.Font = base.Font;
      l.Tag = base.Tag;
      fRotulos[l.Name] = &l;
      fVolumesExtras.push_back(&l);
      novos[i] = &l;
    }
    preencher(novos, *tr.vol[k], true);
  }
  // The frame of the volume row grows by one value line per further volume.
  const double extra = (tr.vol.Count() - 1) * rllCabVolume[0]->Height;
  for (TCelula& c : fTransp.Celulas)
    if (c.Linha == 2) c.Quadro->Height += extra;
  rlbTransp->Height += extra;
}

void TfrlDANFeRLA4::PreencherISSQN() {
  const TISSQNtot& t = fpNFe->total.ISSQNtot;
  const double soma = t.vServ.ToDouble() + t.vBC.ToDouble() + t.vISS.ToDouble();
  rlbISSQN->Visible = fpDANFe->ExibeDadosISSQN || (soma > 0 && !fpNFe->emit.IM.empty());
  if (!rlbISSQN->Visible) return;
  Rotulo("rllISSQNInscricao")->Caption = fpNFe->emit.IM;
  Rotulo("rllISSQNValorServicos")->Caption = MoedaDANFE(t.vServ);
  Rotulo("rllISSQNBaseCalculo")->Caption = MoedaDANFE(t.vBC);
  Rotulo("rllISSQNValorISSQN")->Caption = MoedaDANFE(t.vISS);
}

// ---------------------------------------------------------------------------
// Items and additional data

void TfrlDANFeRLA4::AjustarColunasValores(const TColunasValores& A) {
  const bool desconto = fpDANFe->ImprimirDescAcrescItem(fpNFe->total.ICMSTot.vDesc.ToDouble());
  for (TRLControl* c : std::initializer_list<TRLControl*>{lblPercValorDesc, lblPercValorDesc1, txtValorDesconto,
                                                          A.DivDescontoCab, A.DivDescontoItem})
    c->Visible = desconto;
  const auto colocar = [](std::initializer_list<TRLControl*> AControles, double ALeft, double AWidth) {
    for (TRLControl* c : AControles) {
      c->Left = ALeft;
      c->Width = AWidth;
    }
  };
  if (desconto) {
    colocar({lblQuantidade, txtQuantidade}, txtQuantidade->Left, A.LarguraQuant);
    A.DivUnitarioCab->Left = A.DivUnitarioItem->Left = A.PosDivUnitario;
    colocar({lblValorUnitarioSup, lblValorUnitarioInf, txtValorUnitario}, A.EsquerdaUnitario, A.LarguraUnitario);
    A.DivTotalCab->Left = A.DivTotalItem->Left = A.PosDivTotal;
    colocar({lblValorTotalSup, lblValorTotal, txtValorTotal}, A.EsquerdaTotal, A.LarguraTotal);
  } else {
    const double direita = txtValorDesconto->Left + txtValorDesconto->Width;
    double w = std::trunc((direita - txtQuantidade->Left - 12) / 3);
    double x = txtQuantidade->Left;
    colocar({lblQuantidade, txtQuantidade}, x, w);
    A.DivUnitarioCab->Left = A.DivUnitarioItem->Left = x + w + 2;
    x += w + 4;
    colocar({lblValorUnitarioSup, lblValorUnitarioInf, txtValorUnitario}, x, w);
    A.DivTotalCab->Left = A.DivTotalItem->Left = x + w + 2;
    x += w + 4;
    if (x + w != direita) w = direita - x;
    colocar({lblValorTotalSup, lblValorTotal, txtValorTotal}, x, w);
  }
  lblQuantidade->Caption = lblQuantidade->Width < 48 ? "QUANT." : "QUANTIDADE";
  if (lblValorUnitarioInf->Width < 62) {
    lblValorUnitarioSup->Visible = true;
    lblValorUnitarioInf->Caption = "UNITÁRIO";
    lblValorUnitarioInf->Top = A.TopoDuasLinhas;
  } else {
    lblValorUnitarioSup->Visible = false;
    lblValorUnitarioInf->Caption = "VALOR UNITÁRIO";
    lblValorUnitarioInf->Top = A.TopoUmaLinha;
  }
  if (lblValorTotal->Width < 53) {
    lblValorTotalSup->Visible = true;
    lblValorTotal->Caption = "TOTAL";
    lblValorTotal->Top = A.TopoDuasLinhas;
  } else {
    lblValorTotalSup->Visible = false;
    lblValorTotal->Caption = "VALOR TOTAL";
    lblValorTotal->Top = A.TopoUmaLinha;
  }
}

void TfrlDANFeRLA4::DistribuirLinhaImpostos(double AEsquerdaAprox, double ALarguraCom, double ALarguraSem) {
  const TICMSTot& t = fpNFe->total.ICMSTot;
  // Five or six columns, the approximate taxes only when they print.
  const bool tributos = t.vTotTrib.ToDouble() > 0 && fpDANFe->ImprimeTributos == TvknTributos::trbNormal;
  std::vector<TCelula*> linha1;
  for (TCelula& c : fImposto.Celulas)
    if (c.Linha == 0) linha1.push_back(&c);
  TCelula* aprox = linha1[4];
  aprox->Quadro->Visible = aprox->Legenda->Visible = aprox->Valor->Visible = tributos;
  const double largura = tributos ? ALarguraCom : ALarguraSem;
  // From the total-products column leftwards.
  double ancora = tributos ? AEsquerdaAprox : linha1[5]->Quadro->Left;
  if (tributos) {
    aprox->Quadro->Left = AEsquerdaAprox;
    aprox->Quadro->Width = linha1[5]->Quadro->Left - AEsquerdaAprox;
    aprox->Legenda->Left = AEsquerdaAprox + 3;
    aprox->Valor->Left = AEsquerdaAprox + 7;
    aprox->Valor->Width = aprox->Quadro->Width - 10;
  }
  for (int i = 3; i >= 1; --i) {
    const double x = ancora - largura - 1;
    TCelula& c = *linha1[i];
    c.Quadro->Left = x;
    c.Quadro->Width = ancora - x;
    c.Legenda->Left = x + 3;
    c.Valor->Left = x + 7;
    c.Valor->Width = largura - 10;
    ancora = x;
  }
  // The first keeps its left edge and takes the rest.
  TCelula& primeira = *linha1[0];
  const double div0 = primeira.Quadro->Left;
  primeira.Quadro->Width = ancora - div0;
  primeira.Legenda->Left = div0 + 3;
  primeira.Valor->Left = div0 + 7;
  primeira.Valor->Width = ancora - div0 - 10;
}

bool TfrlDANFeRLA4::AjustarLegendaCST() {
  switch (fpNFe->emit.CRT) {
    case TvknCRT::crtSimplesExcessoReceita:
    case TvknCRT::crtRegimeNormal:
      lblCST1->Caption = "CST";
      lblCST2->Caption = "";
      return false;
    case TvknCRT::crtSimplesNacional:
    case TvknCRT::crtMEI:
      lblCST1->Caption = "CSOSN";
      lblCST2->Caption = "/ CST";
      return true;
  }
  return false;
}

const TRLCanvas& TfrlDANFeRLA4::Medida() const {
  if (!fMedida) fMedida = std::make_unique<TRLCanvas>();
  return *fMedida;
}

double TfrlDANFeRLA4::AlturaImpressaItem() const {
  const TRLCanvas& canvas = Medida();
  double altura = rlbItens->Height;
  for (TRLMemo* m : {txtCodigo, rlmDescricao, txtUnidade, txtQuantidade, txtValorUnitario})
    altura = std::max(altura, m->Top + m->PrintHeight(canvas) + 1);
  return altura;
}

void TfrlDANFeRLA4::PreencherUnidadeQuantidadeValor(const TProd& p) {
  TVozuNFeDANFeRL& d = *fpDANFe;
  const auto comercial = [&] {
    txtUnidade->SetText(p.uCom);
    txtQuantidade->SetText(d.FormatarQuantidade(p.qCom.ToDouble(), true));
    txtValorUnitario->SetText(d.FormatarValorUnitario(p.vUnCom));
  };
  switch (d.ImprimeValor) {
    case TImprimirUnidQtdeValor::iuComercial: comercial(); break;
    case TImprimirUnidQtdeValor::iuTributavel:
      txtUnidade->SetText(p.uTrib);
      txtQuantidade->SetText(d.FormatarQuantidade(p.qTrib.ToDouble(), true));
      txtValorUnitario->SetText(d.FormatarValorUnitario(p.vUnTrib));
      break;
    case TImprimirUnidQtdeValor::iuComercialETributavel:
      if (p.uCom != p.uTrib) {
        txtUnidade->SetText(d.ManterUnidades(p.uCom, p.uTrib));
        txtQuantidade->SetText(d.ManterQuantidades(p.qCom.ToDouble(), p.qTrib.ToDouble()));
        txtValorUnitario->SetText(d.ManterValoresUnitarios(p.vUnCom, p.vUnTrib));
      } else {
        comercial();
      }
      break;
  }
}

void TfrlDANFeRLA4::PreencherInfAdProduto(const std::string& AInfAdProd) {
  const std::string texto =
      rtl::StringReplace(rtl::Trim(AInfAdProd), fpDANFe->QuebraDeLinha(), "\r\n", rtl::rfReplaceAll);
  RLMemoInfAd->SetText(texto);
  RLBandInfAd->Visible = !texto.empty() && fpDANFe->ExibeInforAdicProduto == TinfAdcProd::infSeparadamente;
  if (RLBandInfAd->Visible) {
    const TRLCanvas& canvas = Medida();
    const double h = RLMemoInfAd->Top + RLMemoInfAd->PrintHeight(canvas) + 1;
    for (const auto& c : RLBandInfAd->Controls())
      if (auto* l = dynamic_cast<TRLDraw*>(c.get()); l && l->Direction == TRLDrawDirection::ddVertical) l->Height = h;
  }
}

void TfrlDANFeRLA4::PreencherDadosAdicionais() {
  rlmDadosAdicionaisAuxiliar->SetText(fpDANFe->ManterDadosAdicionais(*fpNFe));
}

void TfrlDANFeRLA4::DividirDadosAdicionais() {
  const TRLCanvas canvas;
  const auto cabe = [&] { return rlmDadosAdicionais->Height >= rlmDadosAdicionaisAuxiliar->PrintHeight(canvas); };
  if (fpDANFe->ExpandirDadosAdicionaisAuto || cabe()) {
    rlbContinuacaoInformacoesComplementares->Visible = false;
  } else {
    rlbContinuacaoInformacoesComplementares->Visible = true;
    const std::string full = rlmDadosAdicionaisAuxiliar->GetText();
    std::string atual = full;
    std::size_t p = 0;
    do {
      const std::size_t q = atual.find_last_of(" \r\n");
      p = q == std::string::npos ? 0 : q;  // 0-based: the cut's own position
      atual = full.substr(0, p);
      rlmDadosAdicionaisAuxiliar->SetText(atual);
    } while (!atual.empty() && !cabe());
    std::string resto = full.substr(std::min(p + 1, full.size()));
    // A cut at CR LF leaves the LF at the continuation's start.
    while (!resto.empty() && (resto.front() == '\n' || resto.front() == '\r')) resto.erase(0, 1);
    rlmContinuacaoDadosAdicionais->SetText(resto);
  }
  rlmDadosAdicionais->SetText(rlmDadosAdicionaisAuxiliar->GetText());
  rlmDadosFisco->Lines.clear();
  rlmDadosFisco->SetText(fpNFe->procNFe.xMsg);
}

}  // namespace vero::documents::nfe::danfe
