#include "documents/nfe/danfe/VozuNFeDANFeEventoRLRetrato.h"

#include <filesystem>
#include <map>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/nfe/danfe/VozuNFeDANFeFontes.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLClass.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::nfe::danfe {

using namespace vero::documents::report;

namespace {

constexpr double kLargura = 738;  // the page's width inside the margins
constexpr double kMarcaW = 353, kMarcaH = 245;

// Where each band was designed, top to bottom; the watermark is placed by
// these whatever the bands print with.
const std::map<std::string, double> kTopoProjetado = {
    {"rlbCabecalho", 0},   {"rlbNFe", 80},           {"rlbEvento", 170}, {"rlbJustificativa", 300},
    {"rlbEmitente", 360},  {"rlbDestinatario", 480}, {"rlbCondUso", 600}, {"rlbCorrecao", 750},
};

std::string Endereco(const std::string& AxLgr, const std::string& Anro, const std::string& AxCpl) {
  std::string s = AxLgr + ", " + Anro;
  if (!AxCpl.empty()) s += " " + AxCpl;
  return s;
}

}  // namespace

TfrlDANFeEventoRLRetrato::TfrlDANFeEventoRLRetrato() {
  BeforePrint = Handler(&TfrlDANFeEventoRLRetrato::RLEventoBeforePrint);

  rlbCabecalho = &AddBand("rlbCabecalho", TRLBandType::btHeader, 80);
  auto& moldura = rlbCabecalho->Add<TRLDraw>("RLDraw1", 0, 0, kLargura, 76);
  (void)moldura;
  rliLogo = &rlbCabecalho->Add<TRLImage>("rliLogo", 4, 5, 100, 66);
  rliLogo->Center = rliLogo->Scaled = true;
  rllTitulo = &AddText<TRLLabel>(*rlbCabecalho, "rllTitulo", 88, 8, 650, 22);
  rllTitulo->Font = FontePx(16, true);
  rllTitulo->Tag = 30;
  rllCabecalhoLinha1 = &AddText<TRLLabel>(*rlbCabecalho, "rllCabecalhoLinha1", 88, 34, 650, 16);
  rllCabecalhoLinha1->Caption = "Não possui valor fiscal. Simples representação do evento indicado abaixo.";
  rllCabecalhoLinha2 = &AddText<TRLLabel>(*rlbCabecalho, "rllCabecalhoLinha2", 88, 52, 650, 16);
  rllCabecalhoLinha2->Caption = "CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA.";
  for (TRLLabel* l : {rllTitulo, rllCabecalhoLinha1, rllCabecalhoLinha2}) l->Alignment = TRLAlignment::taCenter;
  rllCabecalhoLinha1->Tag = rllCabecalhoLinha2->Tag = 40;
  rllCabecalhoLinha1->Font = rllCabecalhoLinha2->Font = FontePx(11, false);

  rlbNFe = &AddBand("rlbNFe", TRLBandType::btTitle, 90);
  Titulo(*rlbNFe, "RLLabel1", "NOTA FISCAL ELETRÔNICA", 2);
  rllModelo = Caixa(*rlbNFe, "rllModelo", "MODELO", 0, 20, 70);
  rllSerie = Caixa(*rlbNFe, "rllSerie", "SÉRIE", 70, 20, 70);
  rllNumNF = Caixa(*rlbNFe, "rllNumNF", "NÚMERO", 140, 20, 110);
  rllEmissao = Caixa(*rlbNFe, "rllEmissao", "MÊS / ANO DA EMISSÃO", 250, 20, 120);
  rllChave = Caixa(*rlbNFe, "rllChave", "CHAVE DE ACESSO", 0, 50, 370);
  rlbCodigoBarras = &rlbNFe->Add<TRLBarcode>("rlbCodigoBarras", 380, 24, 350, 52);
  rlbCodigoBarras->AutoFit = true;

  rlbEvento = &AddBand("rlbEvento", TRLBandType::btTitle, 130);
  rllNomeEvento = Titulo(*rlbEvento, "rllNomeEvento", "", 2);
  rllOrgao = Caixa(*rlbEvento, "rllOrgao", "ORGAO", 0, 20, 120);
  rllTipoAmbiente = Caixa(*rlbEvento, "rllTipoAmbiente", "AMBIENTE", 120, 20, 370);
  rllEmissaoEvento = Caixa(*rlbEvento, "rllEmissaoEvento", "DATA / HORA DO EVENTO", 490, 20, 248);
  rllTipoEvento = Caixa(*rlbEvento, "rllTipoEvento", "EVENTO", 0, 50, 120);
  rllDescricaoEvento = Caixa(*rlbEvento, "rllDescricaoEvento", "DESCRIÇÃO DO EVENTO", 120, 50, 370);
  rllSeqEvento = Caixa(*rlbEvento, "rllSeqEvento", "SEQUÊNCIA DO EVENTO", 490, 50, 124);
  rllVersaoEvento = Caixa(*rlbEvento, "rllVersaoEvento", "VERSÃO DO EVENTO", 614, 50, 124);
  rllStatus = Caixa(*rlbEvento, "rllStatus", "STATUS", 0, 80, 370);
  rllProtocolo = Caixa(*rlbEvento, "rllProtocolo", "PROTOCOLO", 370, 80, 184);
  rllDataHoraRegistro = Caixa(*rlbEvento, "rllDataHoraRegistro", "DATA / HORA DO REGISTRO", 554, 80, 184);

  rlbJustificativa = &AddBand("rlbJustificativa", TRLBandType::btTitle, 60);
  rlbJustificativa->AutoExpand = true;
  Titulo(*rlbJustificativa, "RLLabel5", "JUSTIFICATIVA", 2);
  rlmJustificativa = &AddText<TRLMemo>(*rlbJustificativa, "rlmJustificativa", 4, 20, kLargura - 8, 36);
  rlmJustificativa->AutoSize = true;
  rlmJustificativa->Font = FontePx(12, true);
  rlmJustificativa->Tag = 70;

  rlbEmitente = &AddBand("rlbEmitente", TRLBandType::btTitle, 120);
  Titulo(*rlbEmitente, "RLLabel2", "EMITENTE", 2);
  BlocoPessoa(*rlbEmitente, "Emitente", &rllRazaoEmitente, &rllCNPJEmitente, &rllEnderecoEmitente,
              &rllBairroEmitente, &rllCEPEmitente, &rllMunEmitente, &rllFoneEmitente, &rllEstadoEmitente,
              &rllInscEstEmitente);
  rlbDestinatario = &AddBand("rlbDestinatario", TRLBandType::btTitle, 120);
  Titulo(*rlbDestinatario, "RLLabel3", "DESTINATÁRIO / REMETENTE", 2);
  BlocoPessoa(*rlbDestinatario, "Destinatario", &rllRazaoDestinatario, &rllCNPJDestinatario,
              &rllEnderecoDestinatario, &rllBairroDestinatario, &rllCEPDestinatario, &rllMunDestinatario,
              &rllFoneDestinatario, &rllEstadoDestinatario, &rllInscEstDestinatario);

  rlbCondUso = &AddBand("rlbCondUso", TRLBandType::btTitle, 150);
  rlbCondUso->AutoExpand = true;
  RLLabel21 = Titulo(*rlbCondUso, "RLLabel21", "CONDIÇÕES DE USO", 2);
  RLDraw50 = &rlbCondUso->Add<TRLDraw>("RLDraw50", 0, 18, kLargura, 110);
  rlmCondUso = &AddText<TRLMemo>(*rlbCondUso, "rlmCondUso", 4, 22, kLargura - 8, 102);
  rlmCondUso->AutoSize = true;
  rlmCondUso->Font = FontePx(12, true);
  rlmCondUso->Tag = 70;
  RLLabel6 = Titulo(*rlbCondUso, "RLLabel6", "CORREÇÃO", 132);

  rlbCorrecao = &AddBand("rlbCorrecao", TRLBandType::btSummary, 100);
  rlbCorrecao->PageBreaking = TRLPageBreaking::pbBeforePrint;
  rlbCorrecao->AutoExpand = true;
  rlbCorrecao->Add<TRLDraw>("RLDraw60", 0, 0, kLargura, 100);
  rlmCorrecao = &AddText<TRLMemo>(*rlbCorrecao, "rlmCorrecao", 4, 4, kLargura - 8, 92);
  rlmCorrecao->AutoSize = true;
  rlmCorrecao->Font = FontePx(12, true);
  rlmCorrecao->Tag = 70;

  rlbUsuario = &AddBand("rlbUsuario", TRLBandType::btFooter, 20);
  rllUsuario = &AddText<TRLLabel>(*rlbUsuario, "rllUsuario", 0, 4, 400, 14);
  rllUsuario->Font = FontePx(7, false);
  rllUsuario->Caption = "DATA / HORA DA IMPRESSÃO: ";
  rllSistema = &AddText<TRLLabel>(*rlbUsuario, "rllSistema", 400, 4, kLargura - 400, 14);
  rllSistema->Font = FontePx(7, false);
  rllSistema->Alignment = TRLAlignment::taRightJustify;
  rllSistema->Caption = "Sistema";

  rliMarcaDagua1 = &AddBackground<TRLImage>("rliMarcaDagua1", 192, 400, kMarcaW, kMarcaH);
  rliMarcaDagua1->Center = rliMarcaDagua1->Scaled = true;
}

TRLLabel* TfrlDANFeEventoRLRetrato::Titulo(TRLBand& ABand, const std::string& ANome, const std::string& ATexto,
                                           double ATop) {
  TRLLabel& l = AddText<TRLLabel>(ABand, ANome, 0, ATop, kLargura, 16);
  l.Caption = ATexto;
  l.Font = FontePx(13, true);
  l.Tag = 30;
  return &l;
}

TRLLabel* TfrlDANFeEventoRLRetrato::Caixa(TRLBand& ABand, const std::string& ANome, const std::string& ALegenda,
                                          double ALeft, double ATop, double AWidth, double AHeight) {
  ABand.Add<TRLDraw>("RLDraw" + ANome, ALeft, ATop, AWidth, AHeight);
  TRLLabel& c = AddText<TRLLabel>(ABand, "RLLegenda" + ANome, ALeft + 3, ATop + 2, AWidth - 6, 11);
  c.Caption = ALegenda;
  c.Font = FontePx(8, false);
  c.Tag = 10;
  TRLLabel& v = AddText<TRLLabel>(ABand, ANome, ALeft + 3, ATop + 13, AWidth - 6, 15);
  v.Font = FontePx(12, true);
  v.Tag = 70;
  return &v;
}

void TfrlDANFeEventoRLRetrato::BlocoPessoa(TRLBand& B, const std::string& S, TRLLabel** ARazao, TRLLabel** ACNPJ,
                                           TRLLabel** AEndereco, TRLLabel** ABairro, TRLLabel** ACEP,
                                           TRLLabel** AMun, TRLLabel** AFone, TRLLabel** AEstado,
                                           TRLLabel** AInscEst) {
  *ARazao = Caixa(B, "rllRazao" + S, "NOME / RAZÃO SOCIAL", 0, 20, 554);
  *ACNPJ = Caixa(B, "rllCNPJ" + S, "CNPJ / CPF", 554, 20, 184);
  *AEndereco = Caixa(B, "rllEndereco" + S, "ENDEREÇO", 0, 50, 440);
  *ABairro = Caixa(B, "rllBairro" + S, "BAIRRO / DISTRITO", 440, 50, 198);
  *ACEP = Caixa(B, "rllCEP" + S, "CEP", 638, 50, 100);
  *AMun = Caixa(B, "rllMun" + S, "MUNICÍPIO", 0, 80, 340);
  *AFone = Caixa(B, "rllFone" + S, "FONE / FAX", 340, 80, 160);
  *AEstado = Caixa(B, "rllEstado" + S, "UF", 500, 80, 50);
  *AInscEst = Caixa(B, "rllInscEst" + S, "INSCRIÇÃO ESTADUAL", 550, 80, 188);
}

void TfrlDANFeEventoRLRetrato::RLEventoBeforePrint(TRLReport&, bool&) {
  AplicarParametros();
  PreencherEvento();
}

void TfrlDANFeEventoRLRetrato::PosicionarMarca(const TRLBand& ABand) {
  const double topo = kTopoProjetado.at(ABand.Name);
  rliMarcaDagua1->Top = static_cast<int>(topo + ABand.Height) / 2 - static_cast<int>(rliMarcaDagua1->Height) / 2;
}

void TfrlDANFeEventoRLRetrato::AplicarParametros() {
  TDFeReportFortes::AjustarMargem(*this, *fpDANFe);
  AplicarFonte(*this, fpDANFe->Fonte());

  rlbEmitente->Visible = fpNFe != nullptr;
  rlbDestinatario->Visible = fpNFe != nullptr;

  const std::string tipo = fpEventoNFe->InfEvento.TipoEvento();
  if (tipo == "110110") {
    rlbJustificativa->Visible = false;
    rlbCondUso->Visible = true;
    RLLabel6->Visible = rlbCorrecao->Visible = true;
    PosicionarMarca(*rlbCorrecao);
  } else if (tipo == "110111" || tipo == "210200" || tipo == "210210" || tipo == "210220" || tipo == "210240" ||
             tipo == "110112") {
    rlbJustificativa->Visible = true;
    rlbCondUso->Visible = rlbCorrecao->Visible = false;
    PosicionarMarca(*rlbDestinatario);
  } else if (tipo == "110140") {
    rlbJustificativa->Visible = false;
    rlbCondUso->Visible = true;
    RLLabel6->Visible = rlbCorrecao->Visible = false;
    PosicionarMarca(*rlbCorrecao);
  }
  rliMarcaDagua1->Left = static_cast<int>(kLargura) / 2 - static_cast<int>(rliMarcaDagua1->Width) / 2;
}

void TfrlDANFeEventoRLRetrato::PreencherEvento() {
  const TInfEvento& ev = fpEventoNFe->InfEvento;
  const TRetInfEvento& ret = fpEventoNFe->RetInfEvento;
  const TDetEvento& det = ev.detEvento;
  const std::string quebra = fpDANFe->QuebraDeLinha();
  const auto comQuebras = [&](const std::string& s) { return rtl::StringReplace(s, quebra, "\r\n", rtl::rfReplaceAll); };

  const bool temLogo = TDFeReportFortes::CarregarLogo(*rliLogo, fpDANFe->Logo());
  for (TRLLabel* l : {rllTitulo, rllCabecalhoLinha1, rllCabecalhoLinha2}) {
    l->Left = temLogo ? 88 : 8;
    l->Width = temLogo ? 650 : 730;
  }
  std::error_code ec;
  if (!fpDANFe->MarcadAgua.empty() && std::filesystem::is_regular_file(fpDANFe->MarcadAgua, ec))
    rliMarcaDagua1->LoadFromFile(fpDANFe->MarcadAgua);

  const std::string chave = ev.chNFe;
  const auto parte = [&](std::size_t de, std::size_t n) { return chave.size() >= de - 1 ? chave.substr(de - 1, n) : ""; };
  rllModelo->Caption = parte(21, 2);
  rllSerie->Caption = parte(23, 3);
  rllNumNF->Caption = parte(26, 3) + "." + parte(29, 3) + "." + parte(32, 3);
  rllEmissao->Caption = parte(5, 2) + "/" + parte(3, 2);
  rllChave->Caption = FormatarChaveAcesso(chave);
  rlbCodigoBarras->Caption = chave;

  rllOrgao->Caption = std::to_string(ev.GetcOrgao());
  rllTipoAmbiente->Caption = ev.tpAmb == VozuDFeConversao::TVozuTipoAmbiente::taProducao
                                 ? "PRODUÇÃO"
                                 : "HOMOLOGAÇÃO - SEM VALOR FISCAL";
  rllEmissaoEvento->Caption = foundation::FormatDateTimeBr(ev.dhEvento);
  rllTipoEvento->Caption = ev.TipoEvento();
  rllDescricaoEvento->Caption = ev.DescricaoEvento();
  rllSeqEvento->Caption = std::to_string(ev.nSeqEvento);
  rllVersaoEvento->Caption = ev.versaoEvento;
  rllStatus->Caption = ret.cStat != 0 ? std::to_string(ret.cStat) + " - " + ret.xMotivo : "";
  rllProtocolo->Caption = ret.nProt;
  // 2.0 is 01/01/1900: an event never registered has no date.
  rllDataHoraRegistro->Caption = ret.dhRegEvento >= 2.0 ? foundation::FormatDateTimeBr(ret.dhRegEvento) : "";

  if (fpNFe != nullptr) {
    const TEmit& e = fpNFe->emit;
    rllRazaoEmitente->Caption = e.xNome;
    rllCNPJEmitente->Caption = foundation::FormatarCNPJouCPF(e.CNPJCPF);
    rllEnderecoEmitente->Caption = Endereco(e.enderEmit.xLgr, e.enderEmit.nro, e.enderEmit.xCpl);
    rllBairroEmitente->Caption = e.enderEmit.xBairro;
    rllCEPEmitente->Caption = foundation::FormatarCEP(e.enderEmit.CEP);
    rllMunEmitente->Caption = e.enderEmit.xMun;
    rllFoneEmitente->Caption = foundation::FormatarFone(e.enderEmit.fone);
    rllEstadoEmitente->Caption = e.enderEmit.UF;
    rllInscEstEmitente->Caption = e.IE;
    const TDest& d = fpNFe->dest;
    rllRazaoDestinatario->Caption = d.xNome;
    rllCNPJDestinatario->Caption = foundation::FormatarCNPJouCPF(d.CNPJCPF);
    rllEnderecoDestinatario->Caption = Endereco(d.enderDest.xLgr, d.enderDest.nro, d.enderDest.xCpl);
    rllBairroDestinatario->Caption = d.enderDest.xBairro;
    rllCEPDestinatario->Caption = foundation::FormatarCEP(d.enderDest.CEP);
    rllMunDestinatario->Caption = d.enderDest.xMun;
    rllFoneDestinatario->Caption = foundation::FormatarFone(d.enderDest.fone);
    rllEstadoDestinatario->Caption = d.enderDest.UF;
    rllInscEstDestinatario->Caption = d.IE;
  }

  const auto mostrarCondUso = [&](bool AVisivel) {
    RLDraw50->Visible = RLLabel21->Visible = rlmCondUso->Visible = AVisivel;
    rlbCorrecao->Visible = RLLabel6->Visible = rlmCorrecao->Visible = AVisivel;
  };
  mostrarCondUso(true);
  rllTitulo->Caption = det.descEvento;

  const std::string tipo = ev.TipoEvento();
  const std::string valor = "#,###,###,###,##0.00";
  if (tipo == "110110") {
    RLLabel21->Caption = "CONDIÇÕES DE USO";
    rlmCondUso->Lines.clear();
    rlmCondUso->SetText(rtl::StringReplace(comQuebras(det.xCondUso()), ": I", ":\r\nI", rtl::rfReplaceAll));
    rlmCorrecao->SetText(comQuebras(det.xCorrecao));
  } else if (tipo == "110111" || tipo == "210240") {
    rlmJustificativa->SetText(det.xJust);
  } else if (tipo == "110112") {
    rlmJustificativa->SetText(det.xJust + "\r\n" + det.chNFeRef);
  } else if (tipo == "110140") {
    rllTitulo->Caption = "EVENTO PRÉVIO DE EMISSÃO EM CONTINGÊNCIA - EPEC";
    RLLabel21->Caption = "DESCRIÇÃO";
    rlmCondUso->Lines = {"Destinatário    : " + det.dest.CNPJCPF,
                         "Valor da Nota   : " + foundation::FormatFloatBr(det.vNF.ToDouble(), valor),
                         "Valor do ICMS   : " + foundation::FormatFloatBr(det.vICMS.ToDouble(), valor),
                         "Valor do ICMS ST: " + foundation::FormatFloatBr(det.vST.ToDouble(), valor)};
  } else if (tipo == "111502" || tipo == "111503") {
    RLLabel21->Caption = "Identificação do Pedido Cancelado";
    rlmCondUso->Lines = {det.idPedidoCancelado};
  } else if (tipo == "110130") {
    RLLabel21->Caption = "DESCRIÇÃO";
    rlmCondUso->Lines = {"Destinatário: " + det.xNome, "Data/Hora   : " + foundation::DateTimeTodh(det.dhEntrega),
                         "Num. Doc.   : " + det.nDoc};
  } else if (tipo == "110150") {
    RLLabel21->Caption = "ATOR";
    rlmCondUso->Lines.clear();
    for (int i = 0; i < det.autXML.Count(); ++i) rlmCondUso->Lines.push_back("CNPJ/CPF: " + det.autXML[i]->CNPJCPF);
  } else if (tipo == "110192" || tipo == "110193") {
    rlmJustificativa->SetText(det.xJustMotivo);
    mostrarCondUso(false);
  } else if (tipo == "110750" || tipo == "110751") {
    mostrarCondUso(false);
  }
  rllNomeEvento->Caption = rllTitulo->Caption;

  rllSistema->Visible = !fpDANFe->Sistema().empty();
  rllSistema->Caption = fpDANFe->Sistema();
  rllUsuario->Visible = !fpDANFe->Usuario().empty();
  rllUsuario->Caption =
      "DATA / HORA DA IMPRESSÃO: " + foundation::FormatDateTimeBr(rtl::Now()) + " - " + fpDANFe->Usuario();
}

}  // namespace vero::documents::nfe::danfe
