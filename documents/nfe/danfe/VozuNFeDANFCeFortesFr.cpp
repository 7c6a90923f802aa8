#include "documents/nfe/danfe/VozuNFeDANFCeFortesFr.h"

#include <algorithm>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/danfe/VozuNFeDANFCeFortes.h"
#include "documents/nfe/danfe/VozuNFeDANFeFontes.h"
#include "documents/report/RLConstrutores.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::nfe::danfe {

using namespace vero::documents::report;
using vero::foundation::FormatDateTimeBr;
using vero::foundation::FormatFloatBr;
using vero::foundation::IntToStrZero;
using vero::rtl::Trim;

namespace {

double D(double v) { return v; }
double D(const Currency& v) { return v.ToDouble(); }

std::string Valor(double v) { return FormatFloatBr(v); }

bool Homologacao(const TNFe& n) { return n.ide.tpAmb == TVozuTipoAmbiente::taHomologacao; }
bool Contingencia(const TNFe& n) { return n.ide.tpEmis != TVozuTipoEmissao::teNormal; }

std::string Substituir(std::string s, const std::string& de, const std::string& para) {
  if (de.empty()) return s;
  for (std::size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + para.size()))
    s.replace(p, de.size(), para);
  return s;
}

// A full-width text that grows with its lines; rows are the font's
// pixels and 3 more.
TRLMemo& Memo(TRLBand& B, const std::string& AName, double W, double APx, bool ABold = false,
              TRLAlignment AAlign = TRLAlignment::taCenter) {
  return MemoPx(B, AName, W, APx + 3, APx, ABold, AAlign);
}

TRLLabel& Rotulo(TRLBand& B, const std::string& AName, double ALeft, double W, double APx, bool ABold,
                 TRLAlignment AAlign, const std::string& ACaption = "") {
  return RotuloPx(B, AName, ALeft, W, APx + 3, APx, ABold, AAlign, ACaption);
}

TRLDraw& Linha(TRLBand& B, const std::string& AName, double W) {
  TRLDraw& d = B.Add<TRLDraw>(AName, 0, 0, W, 4);
  d.DrawKind = TRLDrawKind::dkLine;
  d.Pen.Width = 2;
  return d;
}

// Visible controls one under the other, in the order they were added; the
// band as tall as they are. Controls of one row share ARow's top.
void Empilhar(TRLBand& B, const TRLCanvas& C) {
  double y = 0;
  for (const auto& c : B.Controls()) {
    if (!c->Visible) continue;
    c->Top = y;
    y += c->PrintHeight(C);
  }
  B.Height = std::max(y, 1.0);
}

// A band of one row: the title on the left, the value on the right.
TRLLabel& LinhaTitulada(TRLSubDetail& S, const std::string& ABanda, TRLBandType ATipo, const std::string& ATitulo,
                        bool ANegrito, const std::string& AValor, double W) {
  TRLBand& b = S.AddBand(ABanda, ATipo, 12);
  Rotulo(b, ABanda + "Titulo", 0, W * 0.65, 9, ANegrito, TRLAlignment::taLeftJustify, ATitulo);
  return Rotulo(b, AValor, W * 0.65, W * 0.35, 9, true, TRLAlignment::taRightJustify);
}

std::string Juntar(std::initializer_list<std::string> AParts) {
  std::string s;
  bool primeiro = true;
  for (const std::string& p : AParts) {
    if (!primeiro) s += ' ';
    s += Trim(p);
    primeiro = false;
  }
  return s;
}

std::string EnderecoDestinatario(const TNFe& n) {
  const TEnderDest& e = n.dest.enderDest;
  return Juntar({e.xLgr, e.nro, e.xCpl, e.xBairro, e.xMun});
}

std::string NumeroDocumento(const TVozuNFeDANFCeFortes& P, const TNFe& n) {
  return P.FormatarNumeroDocumento ? IntToStrZero(n.ide.nNF, 9) : std::to_string(n.ide.nNF);
}

std::string URLConsulta(TVozuNFeDANFCeFortes& P, const TNFe& n) {
  if (!n.infNFeSupl.urlChave.empty()) return n.infNFeSupl.urlChave;
  if (P.VozuNFe() == nullptr) throw vero::rtl::Exception("Componente VozuNFe não atribuído");
  return P.VozuNFe()->ObterURLConsultaNFCe(n.ide.cUF, n.ide.tpAmb, n.infNFe.versao);
}

}  // namespace

std::string EnderecoEmitenteDANFCe(const TNFe& ANFe) {
  const TenderEmit& e = ANFe.emit.enderEmit;
  std::string s = e.xLgr;
  if (!e.nro.empty()) s += ", " + e.nro;
  if (!e.xCpl.empty()) s += " " + e.xCpl;
  if (!e.xBairro.empty()) s += " " + e.xBairro;
  if (!e.xMun.empty()) s += " - " + e.xMun;
  if (!e.UF.empty()) s += " - " + e.UF;
  if (e.CEP > 0) s += " " + vero::foundation::FormatarCEP(e.CEP);
  if (!e.fone.empty()) s += " Fone: " + vero::foundation::FormatarFone(e.fone);
  if (!ANFe.emit.IE.empty()) s += " I.E.: " + vero::foundation::FormatarIE(ANFe.emit.IE, e.UF);
  return s;
}

std::string EnderecoEntregaDANFCe(const TNFe& ANFe) {
  const TEntrega& e = ANFe.entrega;
  std::string end = Trim(e.xLgr);
  if (!end.empty()) end += " " + Trim(e.nro);
  for (const std::string* s : {&e.xCpl, &e.xBairro, &e.xMun, &e.UF}) end += " " + Trim(*s);
  return Trim(end);
}

std::string SomenteURLQRCode(std::string ATexto) {
  ATexto = Trim(ATexto);
  if (ATexto.rfind("\xEF\xBB\xBF", 0) == 0) ATexto = Trim(ATexto.substr(3));
  return ATexto;
}

std::string TextoQRCodeDANFCe(TVozuNFeDANFCeFortes& ADANFCe, const TNFe& ANFe) {
  std::string texto = SomenteURLQRCode(ANFe.infNFeSupl.qrCode);
  if (texto.empty()) {
    if (ADANFCe.VozuNFe() == nullptr) throw vero::rtl::Exception("Componente VozuNFe não atribuído");
    texto = SomenteURLQRCode(ADANFCe.VozuNFe()->ObterURLQRCode(ANFe));
  }
  return texto;
}

TVozuNFeDANFCeFortesFr::TVozuNFeDANFCeFortesFr(TVozuNFeDANFCeFortes& AOwner) : fpDANFCe(AOwner) {
  rlVenda.Name = "rlVenda";
  rlCancelamento.Name = "rlCancelamento";
  for (TRLReport* r : {&rlVenda, &rlCancelamento}) {
    r->Font = FontePx(9, false);
    r->PageSetup.PaperSize = TRLPaperSize::fpCustom;
    r->PageSetup.RollWidth = r == &rlVenda ? 80 : 74;
    r->PageSetup.CustomHeight = 400;
    r->Margins = {2, r == &rlVenda ? 20.0 : 0.0, 1, 1};
    // A single record.
    r->OnDataRecord = [](TRLReport&, int ARecNo, bool& AEof) { AEof = ARecNo > 1; };
  }
  RLPDFFilter1.DocumentInfo.Creator = "Doruduv Azuz";
}

const TNFe& TVozuNFeDANFCeFortesFr::NFe() const { return *fpDANFCe.fpNFe; }

void TVozuNFeDANFCeFortesFr::Montar() {
  auto largura = [](const TRLReport& r) {
    return MmToPx(r.PageSetup.RollWidth - r.Margins.Left - r.Margins.Right);
  };
  MontarVenda(largura(rlVenda));
  MontarCancelamento(largura(rlCancelamento));
}

std::string TVozuNFeDANFCeFortesFr::AjustarDescricao(const std::string& ALinha, const std::string& ADescricao,
                                                     double ALargura, const TRLFont& AFonte) const {
  const double alvo = PxToMm(ALargura - 40);
  const std::string descricao = Trim(ADescricao);
  std::string linha;
  // Past the description's length plus the line's width in blanks nothing
  // can still grow, so the search ends there.
  const int limite = static_cast<int>(descricao.size() + ALargura) + 10;
  for (int n = 10; n <= limite; ++n) {
    linha = Substituir(ALinha, "[DesProd]", vero::foundation::PadRightA(descricao, n));
    if (fCanvas.TextWidth(AFonte, linha) >= alvo) break;
  }
  return linha;
}

void TVozuNFeDANFCeFortesFr::MontarVenda(double W) {
  TVozuNFeDANFCeFortes& P = fpDANFCe;
  TRLReport& R = rlVenda;

  // ---- 1: header ----
  TRLSubDetail& cab = R.AddSubDetail("rlbsCabecalho");
  TRLBand& cliche = cab.AddBand("rlbDadosCliche", TRLBandType::btDetail, 40);
  TRLImage& imgLogo = cliche.Add<TRLImage>("imgLogo", 0, 0, P.TamanhoLogoWidth, P.TamanhoLogoHeight);
  imgLogo.Center = true;
  imgLogo.Scaled = true;
  TRLMemo& lNomeFantasia = Memo(cliche, "lNomeFantasia", W, 12, true);
  TRLMemo& lRazaoSocial = Memo(cliche, "lRazaoSocial", W, 9);
  TRLMemo& lEndereco = Memo(cliche, "lEndereco", W, 9);
  cliche.BeforePrint = [&, W, this](TRLBand& B, bool&) {
    const TNFe& n = NFe();
    lNomeFantasia.Visible = P.ImprimeNomeFantasia;
    if (lNomeFantasia.Visible) lNomeFantasia.SetText(n.emit.xFant);
    lRazaoSocial.SetText("CNPJ: " + vero::foundation::FormatarCNPJ(n.emit.CNPJCPF) + " " + n.emit.xNome);
    lEndereco.SetText(EnderecoEmitenteDANFCe(n));
    imgLogo.Visible = TDFeReportFortes::CarregarLogo(imgLogo, P.Logo());
    for (TRLMemo* m : {&lNomeFantasia, &lRazaoSocial, &lEndereco}) {
      m->Alignment = TRLAlignment::taCenter;
      m->Left = 0;
      m->Width = W;
    }
    if (imgLogo.Visible && P.ImprimeLogoLateral) {
      // The logo beside the issuer's data.
      double yTexto = 0;
      for (TRLMemo* m : {&lNomeFantasia, &lRazaoSocial, &lEndereco}) {
        m->Alignment = TRLAlignment::taLeftJustify;
        m->Left = P.TamanhoLogoWidth + 2;
        m->Width = W - m->Left;
        if (!m->Visible) continue;
        m->Top = yTexto;
        yTexto += m->PrintHeight(fCanvas);
      }
      imgLogo.Top = 0;
      B.Height = std::max<double>(yTexto, P.TamanhoLogoHeight);
    } else {
      imgLogo.Left = (W - P.TamanhoLogoWidth) / 2;
      Empilhar(B, fCanvas);
    }
  };

  TRLBand& msgDANFe = cab.AddBand("rlbMsgDANFe", TRLBandType::btDetail, 10);
  Rotulo(msgDANFe, "lMsgDANFCe", 0, W, 7, true, TRLAlignment::taCenter,
         "DOCUMENTO AUXILIAR DA NOTA FISCAL DE CONSUMIDOR ELETRÔNICA");

  TRLBand& msgCont = cab.AddBand("rlbMsgContingencia", TRLBandType::btDetail, 12);
  TRLDraw& fundo = msgCont.Add<TRLDraw>("rlbMsgContingenciaFundo", 0, 0, W, 12);
  fundo.Pen.Style = TRLPenStyle::psClear;
  fundo.Brush = {0xC0C0C0, TRLBrushStyle::bsSolid};
  TRLMemo& lMsgContingencia = Memo(msgCont, "lMsgContingencia", W, 9, true);
  msgCont.BeforePrint = [&, this](TRLBand& B, bool& PrintIt) {
    const TNFe& n = NFe();
    PrintIt = Contingencia(n) || Homologacao(n);
    lMsgContingencia.Lines.clear();
    if (Homologacao(n)) lMsgContingencia.Lines = {"EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO", "SEM VALOR FISCAL"};
    if (Contingencia(n) && Trim(n.procNFe.nProt).empty()) {
      lMsgContingencia.Lines.push_back("EMITIDA EM CONTINGÊNCIA");
      lMsgContingencia.Lines.push_back("Pendente de Autorização");
    }
    B.Height = std::max(lMsgContingencia.PrintHeight(fCanvas), 6.0);
    fundo.Height = B.Height;
  };

  TRLBand& legenda = cab.AddBand("rlbLegenda", TRLBandType::btDetail, 12);
  TRLLabel& lLegendaItens = Rotulo(legenda, "lLegendaItens", 0, W, 9, true, TRLAlignment::taRightJustify);
  legenda.BeforePrint = [&, this](TRLBand&, bool& PrintIt) {
    PrintIt = !fpResumido;
    lLegendaItens.Caption = TDFeReportFortes::DistribuirTexto("#|Cód|Descrição|Qtd|Un|Vl Unit.|Vl Total",
                                                              lLegendaItens.Width - 10, lLegendaItens.Font);
  };

  // ---- 2: items ----
  TRLSubDetail& itens = R.AddSubDetail("rlsbDetItem");
  itens.OnDataRecord = [this](TRLSubDetail&, int ARecNo, bool& AEof) {
    fpNumItem = ARecNo - 1;
    AEof = ARecNo > NFe().det.Count();
  };
  const TRLFont fonteItem = P.FonteLinhaItem();
  TRLBand& detItem = itens.AddBand("rlbDetItem", TRLBandType::btDetail, 24);
  TRLMemo& mLinhaItem = Memo(detItem, "mLinhaItem", W, 9, false, TRLAlignment::taLeftJustify);
  TRLLabel& lTotalItem = Rotulo(detItem, "lTotalItem", W * 0.75, W * 0.25, 9, false, TRLAlignment::taRightJustify);
  TRLMemo& mLinhaTotalItem = Memo(detItem, "mLinhaTotalItem", W - lTotalItem.Width, 9, false,
                                  TRLAlignment::taLeftJustify);
  for (TRLCustomText* t : std::initializer_list<TRLCustomText*>{&mLinhaItem, &mLinhaTotalItem, &lTotalItem})
    t->Font = fonteItem;
  lTotalItem.Height = mLinhaTotalItem.Height;
  detItem.BeforePrint = [&, this](TRLBand& B, bool& PrintIt) {
    PrintIt = !fpResumido;
    if (!PrintIt) return;
    const TNFe& n = NFe();
    const TProd& prod = n.det.Items(fpNumItem)->prod;
    mLinhaItem.Lines.clear();
    mLinhaTotalItem.Lines.clear();
    lTotalItem.Caption.clear();
    const std::string N = IntToStrZero(prod.nItem, 3);
    const std::string C = P.ManterCodigo(prod.cEAN, prod.cProd);
    const std::string Q = P.FormatarQuantidade(D(prod.qCom), false);
    const std::string U = Trim(prod.uCom);
    const std::string V = P.FormatarValorUnitario(D(prod.vUnCom));
    const std::string T = Valor(D(prod.vProd));
    const bool umaLinha = P.ImprimeEmUmaLinha();
    if (umaLinha) {
      mLinhaItem.SetText(AjustarDescricao(N + " " + C + " [DesProd] " + Q + " " + U + " X " + V + " " + T,
                                          prod.xProd, mLinhaItem.Width, mLinhaItem.Font));
    } else {
      if (P.ImprimeEmDuasLinhas()) {
        mLinhaItem.SetText(AjustarDescricao(N + " " + C + " [DesProd]", prod.xProd, mLinhaItem.Width,
                                            mLinhaItem.Font));
      } else {
        std::string texto = N + " " + C + " " + Trim(prod.xProd);
        const std::string inf = P.ManterInfAdProduto(n, fpNumItem);
        if (!Trim(inf).empty()) texto += inf;
        mLinhaItem.SetText(texto);
      }
      mLinhaTotalItem.SetText(TDFeReportFortes::DistribuirTexto("| " + Q + "|" + U + " X " + V + "|",
                                                                mLinhaTotalItem.Width - 10, mLinhaTotalItem.Font));
      lTotalItem.Caption = T;
    }
    mLinhaTotalItem.Visible = !umaLinha;
    lTotalItem.Visible = !umaLinha;
    mLinhaItem.Top = 0;
    const double h = mLinhaItem.PrintHeight(fCanvas);
    mLinhaTotalItem.Top = h;
    lTotalItem.Top = h;
    B.Height = umaLinha ? h : h + mLinhaTotalItem.PrintHeight(fCanvas);
  };

  // The discount, freight and other-charge bands: a title and a value, and
  // below them the net value when no later band of the item shows it.
  struct TBandaValor {
    TRLBand* B;
    TRLLabel *Titulo, *Valor, *TituloLiq, *ValorLiq;
  };
  auto bandaValor = [&](const std::string& ANome, const std::string& ATitulo, const std::string& AValor,
                        const std::string& AValorLiq, bool AFonteItem) {
    TRLBand& b = itens.AddBand(ANome, TRLBandType::btDetail, 24);
    TBandaValor v{&b, &Rotulo(b, ANome + "Titulo", 0, W * 0.6, 9, false, TRLAlignment::taLeftJustify, ATitulo),
                  &Rotulo(b, AValor, W * 0.6, W * 0.4, 9, false, TRLAlignment::taRightJustify),
                  &Rotulo(b, ANome + "TituloLiq", 0, W * 0.6, 9, false, TRLAlignment::taLeftJustify,
                          "Valor Líquido"),
                  &Rotulo(b, AValorLiq, W * 0.6, W * 0.4, 9, false, TRLAlignment::taRightJustify)};
    for (TRLLabel* l : {v.Titulo, v.Valor, v.TituloLiq, v.ValorLiq}) {
      if (AFonteItem) l->Font = fonteItem;
      l->Height = 12;
    }
    v.TituloLiq->Top = v.ValorLiq->Top = 12;
    return v;
  };
  auto mostrarLiquido = [](TBandaValor& v, bool AMostrar) {
    v.TituloLiq->Visible = v.ValorLiq->Visible = AMostrar;
    v.B->Height = AMostrar ? 24 : 12;
  };
  TBandaValor desc = bandaValor("rlbDescItem", "Desconto", "lDesconto", "lDescValLiq", true);
  desc.B->BeforePrint = [=, this, &P](TRLBand&, bool& PrintIt) mutable {
    const TNFe& n = NFe();
    const double desconto = P.ValorDescontoItem(n, fpNumItem);
    PrintIt = !fpResumido && P.ImprimeDescAcrescItem && desconto > 0;
    if (!PrintIt) return;
    const TProd& prod = n.det.Items(fpNumItem)->prod;
    desc.Valor->Caption = FormatFloatBr(desconto, "-,0.00");
    const bool liquido = (prod.vFrete + prod.vSeg + prod.vOutro).ToDouble() <= 0;
    mostrarLiquido(desc, liquido);
    if (liquido)
      desc.ValorLiq->Caption = Valor(P.ValorLiquidoItem(n, fpNumItem, TVozuDFeDANFeReport::cDesconto));
  };
  TBandaValor frete = bandaValor("rlbFreteItem", "Frete", "lFreteItem", "lFreteItemValLiq", false);
  frete.B->BeforePrint = [=, this, &P](TRLBand&, bool& PrintIt) mutable {
    const TNFe& n = NFe();
    const TProd& prod = n.det.Items(fpNumItem)->prod;
    PrintIt = !fpResumido && P.ImprimeDescAcrescItem && prod.vFrete.ToDouble() > 0;
    if (!PrintIt) return;
    frete.Valor->Caption = FormatFloatBr(prod.vFrete.ToDouble(), "+,0.00");
    const bool liquido = (prod.vSeg + prod.vOutro).ToDouble() <= 0;
    mostrarLiquido(frete, liquido);
    if (liquido)
      frete.ValorLiq->Caption = Valor(P.ValorLiquidoItem(
          n, fpNumItem, TVozuDFeDANFeReport::cDesconto | TVozuDFeDANFeReport::cFreteSeguro));
  };
  TBandaValor outro = bandaValor("rlbOutroItem", "Acréscimo", "lOutro", "lOutroValLiq", true);
  outro.B->BeforePrint = [=, this, &P](TRLBand&, bool& PrintIt) {
    const TNFe& n = NFe();
    const TProd& prod = n.det.Items(fpNumItem)->prod;
    const double acrescimo = (prod.vSeg + prod.vOutro).ToDouble();
    PrintIt = !fpResumido && P.ImprimeDescAcrescItem && acrescimo > 0;
    if (!PrintIt) return;
    outro.Valor->Caption = FormatFloatBr(acrescimo, "+,0.00");
    outro.ValorLiq->Caption = Valor(P.ValorLiquidoItem(n, fpNumItem));
  };
  TRLBand& gap = itens.AddBand("rlbGap", TRLBandType::btSummary, 2);
  gap.BeforePrint = [this](TRLBand&, bool& PrintIt) { PrintIt = !fpResumido; };

  // ---- 3: totals and payments ----
  TRLSubDetail& pags = R.AddSubDetail("rlsbPagamentos");
  pags.OnDataRecord = [this](TRLSubDetail&, int ARecNo, bool& AEof) {
    fpNumPagamento = ARecNo - 1;
    AEof = ARecNo > NFe().pag.Count();
  };
  {
    TRLBand& total = pags.AddBand("rlbTotal", TRLBandType::btHeader, 24);
    Rotulo(total, "lTitQtdTotalItens", 0, W * 0.65, 9, true, TRLAlignment::taLeftJustify, "QTD. TOTAL DE ITENS");
    TRLLabel& qtd = Rotulo(total, "lQtdTotalItensVal", W * 0.65, W * 0.35, 9, false, TRLAlignment::taRightJustify);
    TRLLabel& tit = Rotulo(total, "lTitTotal", 0, W * 0.65, 9, true, TRLAlignment::taLeftJustify, "VALOR TOTAL R$");
    TRLLabel& val = Rotulo(total, "lTotal", W * 0.65, W * 0.35, 9, true, TRLAlignment::taRightJustify);
    tit.Top = val.Top = 12;
    total.BeforePrint = [&, this](TRLBand&, bool&) {
      const TNFe& n = NFe();
      qtd.Caption = IntToStrZero(n.det.Count(), 3);
      val.Caption = Valor((n.total.ICMSTot.vProd + n.total.ISSQNtot.vServ).ToDouble());
    };
  }
  TRLLabel& lTotalDesconto =
      LinhaTitulada(pags, "rlbTotalDesconto", TRLBandType::btHeader, "Descontos R$", false, "lTotalDesconto", W);
  pags.Bands().back()->BeforePrint = [&, this](TRLBand&, bool& PrintIt) {
    const double d = P.ValorDescontoNota(NFe());
    PrintIt = d > 0;
    lTotalDesconto.Caption = "-" + Valor(d);
  };
  TRLLabel& lTotalFrete =
      LinhaTitulada(pags, "rlbTotalFrete", TRLBandType::btHeader, "Frete R$", false, "lTotalFrete", W);
  pags.Bands().back()->BeforePrint = [&, this](TRLBand&, bool& PrintIt) {
    const double f = NFe().total.ICMSTot.vFrete.ToDouble();
    PrintIt = f > 0;
    lTotalFrete.Caption = "+" + Valor(f);
  };
  TRLLabel& lTotalAcrescimo =
      LinhaTitulada(pags, "rlbTotalAcrescimo", TRLBandType::btHeader, "Acréscimos R$", false, "lTotalAcrescimo", W);
  pags.Bands().back()->BeforePrint = [&, this](TRLBand&, bool& PrintIt) {
    const TICMSTot& t = NFe().total.ICMSTot;
    const double a = (t.vSeg + t.vOutro).ToDouble();
    PrintIt = a > 0;
    lTotalAcrescimo.Caption = "+" + Valor(a);
  };
  TRLLabel& lTotalAPagar =
      LinhaTitulada(pags, "rlbTotalAPagar", TRLBandType::btHeader, "VALOR A PAGAR R$", true, "lTotalAPagar", W);
  pags.Bands().back()->BeforePrint = [&, this](TRLBand&, bool& PrintIt) {
    const TICMSTot& t = NFe().total.ICMSTot;
    PrintIt = (t.vFrete + t.vSeg + t.vOutro).ToDouble() > 0 || t.vDesc.ToDouble() > 0;
    lTotalAPagar.Caption = Valor(t.vNF.ToDouble());
  };
  TRLLabel& lValorPago = LinhaTitulada(pags, "rlbPagamentoTitulo", TRLBandType::btHeader, "FORMA DE PAGAMENTO",
                                       false, "lTitValorPago", W);
  lValorPago.Caption = "Valor Pago";
  lValorPago.Font.Bold = false;
  {
    TRLBand& pag = pags.AddBand("rlbPagamento", TRLBandType::btDetail, 12);
    TRLLabel& meio = Rotulo(pag, "lMeioPagamento", 0, W * 0.7, 9, false, TRLAlignment::taLeftJustify);
    TRLLabel& valor = Rotulo(pag, "lPagamento", W * 0.7, W * 0.3, 9, false, TRLAlignment::taRightJustify);
    pag.BeforePrint = [&, this](TRLBand&, bool&) {
      const TpagCollectionItem& p = *NFe().pag.Items(fpNumPagamento);
      meio.Caption = P.ManterDescricaoPagamento(p);
      valor.Caption = Valor(p.vPag.ToDouble());
    };
  }
  TRLLabel& lTroco = LinhaTitulada(pags, "rlbTroco", TRLBandType::btFooter, "Troco R$", false, "lTroco", W);
  lTroco.Font.Bold = false;
  pags.Bands().back()->BeforePrint = [&, this](TRLBand&, bool& PrintIt) {
    Currency troco = NFe().pag.vTroco;
    if (troco.ToDouble() == 0) troco = P.vTroco;
    PrintIt = troco.ToDouble() > 0;
    lTroco.Caption = Valor(troco.ToDouble());
  };

  // ---- 4: closing bands ----
  TRLBand& chave = R.AddBand("rlbChaveDeAcesso", TRLBandType::btSummary, 30);
  TRLMemo& lTitConsulteChave = Memo(chave, "lTitConsulteChave", W, 9, true);
  TRLMemo& lURLConsulta = Memo(chave, "lURLConsulta", W, 13);
  lURLConsulta.WordWrap = false;
  TRLMemo& lChaveDeAcesso = Memo(chave, "lChaveDeAcesso", W, 9);

  TRLBand& consumidor = R.AddBand("rlbConsumidor", TRLBandType::btSummary, 40);
  TRLMemo& lConsumidor = Memo(consumidor, "lConsumidor", W, 9, true);
  TRLMemo& lNomeConsumidor = Memo(consumidor, "lNomeConsumidor", W, 9);
  TRLMemo& lEnderecoConsumidor = Memo(consumidor, "lEnderecoConsumidor", W, 9);
  TRLMemo& lNumeroSerie = Memo(consumidor, "lNumeroSerie", W, 9, true);
  TRLMemo& lProtocolo = Memo(consumidor, "lProtocolo", W, 9);
  TRLMemo& lDataAutorizacao = Memo(consumidor, "lDataAutorizacao", W, 9);
  TRLMemo& lContingencia = Memo(consumidor, "lContingencia", W, 9, true);

  TRLBand& mensagem = R.AddBand("rlbMensagemFiscal", TRLBandType::btSummary, 12);
  TRLMemo& lCancelada = Memo(mensagem, "lCancelada", W, 9, true);
  TRLMemo& lMensagemFiscal = Memo(mensagem, "lMensagemFiscal", W, 9);

  TRLBand& qr = R.AddBand("rlbQRCode", TRLBandType::btSummary, 150);
  TRLQRCode& imgQRCode = qr.Add<TRLQRCode>("imgQRCode", (W - 145) / 2, 2, 145, 145);

  TRLBand& qrLateral = R.AddBand("rlbQRLateral", TRLBandType::btSummary, 120);
  const double ladoQR = std::min(120.0, W / 2);
  TRLQRCode& imgQRCodeLateral = qrLateral.Add<TRLQRCode>("imgQRCodeLateral", 0, 0, ladoQR, ladoQR);
  const double xDados = ladoQR + 2, wDados = W - xDados;
  auto memoLateral = [&](const std::string& ANome) -> TRLMemo& {
    TRLMemo& m = Memo(qrLateral, ANome, wDados, 8);
    m.Left = xDados;
    return m;
  };
  TRLMemo& lConsumidor1 = memoLateral("lConsumidor1");
  TRLMemo& lNomeConsumidor1 = memoLateral("lNomeConsumidor1");
  TRLMemo& lEnderecoConsumidor1 = memoLateral("lEnderecoConsumidor1");
  TRLMemo& lNumeroSerie1 = memoLateral("lNumeroSerie1");
  TRLMemo& lProtocolo1 = memoLateral("lProtocolo1");
  TRLMemo& lDataAutorizacao1 = memoLateral("lDataAutorizacao1");
  TRLMemo& lContingencia1 = memoLateral("lContingencia1");
  TRLMemo& lMensagemFiscal1 = memoLateral("lMensagemFiscal1");

  R.BeforePrint = [&, this](TRLReport&, bool&) {
    fpNumItem = 0;
    fpNumPagamento = 0;
    const TNFe& n = NFe();
    const std::string textoQR = TextoQRCodeDANFCe(P, n);
    const bool lateral = P.ImprimeQRCodeLateral;
    consumidor.Visible = !lateral;
    qr.Visible = !lateral;
    qrLateral.Visible = lateral;
    (lateral ? imgQRCodeLateral : imgQRCode).Text = textoQR;
    TRLMemo& mCons = lateral ? lConsumidor1 : lConsumidor;
    TRLMemo& mNome = lateral ? lNomeConsumidor1 : lNomeConsumidor;
    TRLMemo& mEnd = lateral ? lEnderecoConsumidor1 : lEnderecoConsumidor;
    TRLMemo& mProt = lateral ? lProtocolo1 : lProtocolo;
    TRLMemo& mData = lateral ? lDataAutorizacao1 : lDataAutorizacao;
    const TDest& dest = n.dest;
    if (dest.idEstrangeiro.empty() && dest.CNPJCPF.empty()) {
      mCons.SetText("CONSUMIDOR NÃO IDENTIFICADO");
      mNome.Visible = false;
    } else {
      if (!dest.idEstrangeiro.empty())
        mCons.SetText("CONSUMIDOR Id. Estrangeiro: " + dest.idEstrangeiro);
      else if (Trim(dest.CNPJCPF).size() <= 11)
        mCons.SetText("CONSUMIDOR CPF: " + vero::foundation::FormatarCPF(dest.CNPJCPF));
      else
        mCons.SetText("CONSUMIDOR CNPJ: " + vero::foundation::FormatarCNPJ(dest.CNPJCPF));
      mNome.Visible = !Trim(dest.xNome).empty();
      mNome.SetText(dest.xNome);
    }
    mEnd.SetText(EnderecoDestinatario(n));
    mEnd.Visible = !Trim(mEnd.GetText()).empty();
    if (Trim(n.procNFe.nProt).empty()) {
      mProt.Lines.clear();
      mData.Lines.clear();
      mProt.Visible = mData.Visible = false;
    } else {
      mProt.Visible = true;
      mProt.SetText("Protocolo de Autorização: " + n.procNFe.nProt);
      mData.Visible = n.procNFe.dhRecbto != 0;
      mData.SetText(mData.Visible ? "Data de Autorização " + FormatDateTimeBr(n.procNFe.dhRecbto) : "");
    }
  };

  chave.BeforePrint = [&, this](TRLBand& B, bool&) {
    const TNFe& n = NFe();
    const bool semProtocolo = n.procNFe.nProt.empty();
    const std::string via = semProtocolo ? std::string(" Via ") + (P.ViaConsumidor ? "Consumidor" : "Empresa") : "";
    const std::string numero = NumeroDocumento(P, n);
    const std::string serie = IntToStrZero(n.ide.serie, 3);
    const bool lateral = P.ImprimeQRCodeLateral;
    TRLMemo& mCont = lateral ? lContingencia1 : lContingencia;
    TRLMemo& mMsg = lateral ? lMensagemFiscal1 : lMensagemFiscal;
    lContingencia.Lines.clear();
    lMensagemFiscal.Lines.clear();
    lContingencia1.Lines.clear();
    lMensagemFiscal1.Lines.clear();
    if (Homologacao(n)) mMsg.Lines = {"EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO", "SEM VALOR FISCAL"};
    mMsg.Lines.push_back(n.procNFe.xMsg);
    if (Contingencia(n) && semProtocolo) mCont.Lines = {"EMITIDA EM CONTINGÊNCIA", "Pendente de Autorização"};
    for (TRLMemo* m : {&lContingencia, &lMensagemFiscal, &lContingencia1, &lMensagemFiscal1})
      m->Visible = !Trim(m->GetText()).empty();
    if (lateral)
      lNumeroSerie1.SetText("NFC-e nº " + numero + " \r\nSérie " + serie + " \r\n" +
                            FormatDateTimeBr(n.ide.dEmi) + "\r\n" + via);
    else
      lNumeroSerie.SetText("NFC-e nº " + numero + " Série " + serie + " " + FormatDateTimeBr(n.ide.dEmi) + via);
    lTitConsulteChave.SetText("Consulte pela Chave de Acesso em");
    lURLConsulta.Font.Size = FontePx(13, false).Size;
    lURLConsulta.SetText(URLConsulta(P, n));
    TDFeReportFortes::ReduzirFonteAteCaber(lURLConsulta, 5);
    lChaveDeAcesso.Font.Color = clBlack;
    if (!Contingencia(n) && n.procNFe.cStat == 0) {
      lChaveDeAcesso.SetText("NFC-E NÃO ENVIADA PARA SEFAZ");
      lChaveDeAcesso.Font.Color = clRed;
    } else {
      lChaveDeAcesso.SetText(FormatarChaveAcesso(ExtrairChaveAcesso(n.infNFe.Id)));
    }
    lCancelada.Visible = P.Cancelada;
    lCancelada.SetText(P.Cancelada ? "NFC-e CANCELADA" : "");
    Empilhar(B, fCanvas);
  };
  consumidor.BeforePrint = [&, this](TRLBand& B, bool&) { Empilhar(B, fCanvas); };
  mensagem.BeforePrint = [&, this](TRLBand& B, bool&) { Empilhar(B, fCanvas); };
  qrLateral.BeforePrint = [&, this](TRLBand& B, bool&) {
    double y = 0;
    for (const auto& c : B.Controls()) {
      if (c.get() == &imgQRCodeLateral || !c->Visible) continue;
      c->Top = y;
      y += c->PrintHeight(fCanvas);
    }
    B.Height = std::max(y, imgQRCodeLateral.Height);
  };

  TRLBand& rodape = R.AddBand("rlbRodape", TRLBandType::btSummary, 40);
  TRLMemo& lObservacoes = Memo(rodape, "lObservacoes", W, 9);
  TRLMemo& lTitLei12741 = Memo(rodape, "lTitLei12741", W, 9);
  TRLLabel& lSistema = Rotulo(rodape, "lSistema", 0, W, 8, true, TRLAlignment::taRightJustify, "Doruduv Azuz  ");
  lSistema.Font.Italic = true;
  lSistema.BeforeText = [&P](TRLCustomText&, std::string& Text, bool&) {
    if (!P.Sistema().empty()) Text = P.Sistema() + std::string(8, ' ');
  };
  TRLBand& espaco = R.AddBand("pGapEspacofinalVenda", TRLBandType::btSummary, P.EspacoFinal);
  (void)espaco;
  rodape.BeforePrint = [&, this](TRLBand& B, bool&) {
    const TNFe& n = NFe();
    std::string lei;
    if (P.ImprimeTributos != TvknTributos::trbNenhum) {
      const Currency soma = P.vTribFed + P.vTribEst + P.vTribMun;
      if (P.ImprimeTributos == TvknTributos::trbSeparadamente && soma.ToDouble() > 0)
        lei = "Tributos Incidentes Lei Federal 12.741/12 - Total R$ " + Valor(soma.ToDouble()) + " Federal R$ " +
              Valor(P.vTribFed.ToDouble()) + " Estadual R$ " + Valor(P.vTribEst.ToDouble()) + " Municipal R$ " +
              Valor(P.vTribMun.ToDouble());
      else if (n.total.ICMSTot.vTotTrib.ToDouble() > 0)
        lei = "Tributos Totais Incidentes(Lei Federal 12.741/12): R$ " + Valor(n.total.ICMSTot.vTotTrib.ToDouble());
    }
    lTitLei12741.Visible = !lei.empty();
    lTitLei12741.SetText(lei);
    const std::string quebra = P.QuebraDeLinha();
    lObservacoes.Lines.clear();
    if (P.ImprimeInfContr)
      for (int i = 0; i < n.infAdic.obsCont.Count(); ++i) {
        const auto& o = *n.infAdic.obsCont.Items(i);
        lObservacoes.Lines.push_back(Substituir(o.xCampo + ": " + o.xTexto, quebra, "\r"));
      }
    if (!n.infAdic.infCpl.empty()) lObservacoes.Lines.push_back(Substituir(n.infAdic.infCpl, quebra, "\r"));
    const TEntrega& e = n.entrega;
    if (!e.xLgr.empty()) {
      lObservacoes.Lines.push_back("INFORMAÇÕES SOBRE A ENTREGA");
      if (!e.xNome.empty()) lObservacoes.Lines.push_back(e.xNome);
      const std::string end = EnderecoEntregaDANFCe(n);
      if (!end.empty()) lObservacoes.Lines.push_back(end);
    }
    lObservacoes.Visible = !lObservacoes.Lines.empty();
    Empilhar(B, fCanvas);
  };
}

void TVozuNFeDANFCeFortesFr::MontarCancelamento(double W) {
  TVozuNFeDANFCeFortes& P = fpDANFCe;
  TRLReport& R = rlCancelamento;

  TRLSubDetail& cab = R.AddSubDetail("RLSubDetail3");
  TRLBand& b11 = cab.AddBand("RLBand11", TRLBandType::btDetail, 60);
  TRLMemo& lNomeFantasiaCanc = Memo(b11, "lNomeFantasiaCanc", W, 15, true);
  TRLMemo& lRazaoSocialCanc = Memo(b11, "lRazaoSocialCanc", W, 9);
  TRLMemo& lEmitCNPJ = Memo(b11, "lEmitCNPJ_IE_IM_Camc", W, 9);
  TRLMemo& lEnderecoCanc = Memo(b11, "lEnderecoCanc", W, 9);
  Linha(b11, "RLDraw11", W);
  b11.BeforePrint = [&, this](TRLBand& B, bool&) { Empilhar(B, fCanvas); };

  TRLBand& b10 = cab.AddBand("RLBand10", TRLBandType::btDetail, 45);
  for (const char* t : {"DANFE NFC-e - Documento Auxiliar", "da Nota Fiscal Eletrônica para Consumidor Final",
                        "DOCUMENTO CANCELADO"})
    Memo(b10, std::string("RLLabel_") + t, W, 11, true).SetText(t);
  b10.BeforePrint = [this](TRLBand& B, bool&) { Empilhar(B, fCanvas); };

  TRLBand& b12 = cab.AddBand("RLBand12", TRLBandType::btDetail, 4);
  Linha(b12, "RLDraw12", W);
  b12.BeforePrint = [this](TRLBand&, bool& PrintIt) { PrintIt = !fpResumido; };

  TRLBand& contrib = R.AddBand("rlbMensagemContribuinteCanc", TRLBandType::btSummary, 30);
  Linha(contrib, "RLDraw13", W);
  Memo(contrib, "RLLabelContribuinte", W, 8, true).SetText("AREA DE MENSAGEM DE INTERESSE DO CONTRIBUINTE");
  TRLMemo& lObservacoesCanc = Memo(contrib, "lObservacoesCanc", W, 9);
  contrib.BeforePrint = [&, this](TRLBand& B, bool& PrintIt) {
    const TNFe& n = NFe();
    PrintIt = !n.infAdic.infCpl.empty();
    if (!PrintIt) return;
    lObservacoesCanc.Lines.push_back(Substituir(n.infAdic.infCpl, P.QuebraDeLinha(), "\r"));
    Empilhar(B, fCanvas);
  };

  TRLBand& cons = R.AddBand("rlbConsumidorCanc", TRLBandType::btSummary, 30);
  Linha(cons, "RLDraw14", W);
  Memo(cons, "RLLabelConsumidor", W, 9, true).SetText("CONSUMIDOR");
  TRLMemo& lCPF = Memo(cons, "lCPF_CNPJ_ID_Canc", W, 9);
  TRLMemo& lEnderecoConsumidorCanc = Memo(cons, "lEnderecoConsumidorCanc", W, 9);
  cons.BeforePrint = [&, this](TRLBand& B, bool&) {
    const TDest& dest = NFe().dest;
    if (dest.idEstrangeiro.empty() && dest.CNPJCPF.empty())
      lCPF.SetText("CONSUMIDOR NÃO IDENTIFICADO");
    else if (!dest.idEstrangeiro.empty())
      lCPF.SetText("CONSUMIDOR ID Estrangeiro: " + dest.idEstrangeiro + " " + dest.xNome);
    else
      lCPF.SetText((Trim(dest.CNPJCPF).size() <= 11
                        ? "CONSUMIDOR CPF: " + vero::foundation::FormatarCPF(dest.CNPJCPF)
                        : "CONSUMIDOR CNPJ: " + vero::foundation::FormatarCNPJ(dest.CNPJCPF)) +
                   " " + dest.xNome);
    lEnderecoConsumidorCanc.SetText(EnderecoDestinatario(NFe()));
    Empilhar(B, fCanvas);
  };

  TRLBand& fiscal = R.AddBand("rlbMensagemFiscalCanc", TRLBandType::btSummary, 60);
  Linha(fiscal, "RLDraw15", W);
  TRLMemo& lMensagemFiscalCanc = Memo(fiscal, "lMensagemFiscalCanc", W, 8, true);
  TRLMemo& lNumeroSerieCanc = Memo(fiscal, "lNumeroSerieCanc", W, 9);
  TRLMemo& lEmissaoViaCanc = Memo(fiscal, "lEmissaoViaCanc", W, 9);
  Linha(fiscal, "RLDraw16", W);
  TRLMemo& lTitConsulteChaveCanc = Memo(fiscal, "lTitConsulteChaveCanc", W, 9);
  lTitConsulteChaveCanc.WordWrap = false;
  Memo(fiscal, "RLLabelChave", W, 9, true).SetText("CHAVE DE ACESSO");
  TRLMemo& lChaveDeAcessoCanc = Memo(fiscal, "lChaveDeAcessoCanc", W, 9);
  TRLMemo& lCanceladaCanc = Memo(fiscal, "lCanceladaCanc", W, 9, true);
  TRLMemo& rllFisco = Memo(fiscal, "rllFisco", W, 9);
  fiscal.BeforePrint = [&, this](TRLBand& B, bool&) {
    const TNFe& n = NFe();
    lMensagemFiscalCanc.SetText(Homologacao(n)     ? "EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"
                                : Contingencia(n) ? "EMITIDA EM CONTINGÊNCIA"
                                                  : "");
    lNumeroSerieCanc.SetText("Número " + NumeroDocumento(P, n) + " - Série " + IntToStrZero(n.ide.serie, 3));
    lEmissaoViaCanc.SetText("Emissão " + FormatDateTimeBr(n.ide.dEmi) + " - Via " +
                            (P.ViaConsumidor ? "Consumidor" : "Estabelecimento"));
    lTitConsulteChaveCanc.SetText("Consulte pela Chave de Acesso em " + URLConsulta(P, n));
    TDFeReportFortes::ReduzirFonteAteCaber(lTitConsulteChaveCanc, 5);
    lChaveDeAcessoCanc.Font.Color = clBlack;
    if (n.procNFe.cStat == 0) {
      lChaveDeAcessoCanc.SetText("NFC-E NÃO ENVIADA PARA SEFAZ");
      lChaveDeAcessoCanc.Font.Color = clRed;
    } else {
      lChaveDeAcessoCanc.SetText(FormatarChaveAcesso(ExtrairChaveAcesso(n.infNFe.Id)));
    }
    lCanceladaCanc.SetText(P.Cancelada ? "NFC-e CANCELADA" : "");
    rllFisco.SetText(n.procNFe.xMsg);
    Empilhar(B, fCanvas);
  };

  TRLBand& rodape = R.AddBand("rlbRodapeCanc", TRLBandType::btSummary, 200);
  Linha(rodape, "RLDraw17", W);
  Memo(rodape, "RLLabelQRCode", W, 9).SetText("Consulta via leitor de QR Code");
  TRLQRCode& imgQRCodeCanc = rodape.Add<TRLQRCode>("imgQRCodeCanc", (W - 145) / 2, 0, 145, 145);
  TRLMemo& lProtocoloCanc = Memo(rodape, "lProtocoloCanc", W, 8, true);
  TRLLabel& lSistemaCanc = Rotulo(rodape, "lSistemaCanc", 0, W, 8, true, TRLAlignment::taRightJustify, "Doruduv Azuz");
  lSistemaCanc.Font.Italic = true;
  lSistemaCanc.BeforeText = [&P](TRLCustomText&, std::string& Text, bool&) {
    if (!P.Sistema().empty()) Text = P.Sistema() + std::string(8, ' ');
  };
  rodape.BeforePrint = [&, this](TRLBand& B, bool&) {
    const double x = imgQRCodeCanc.Left;
    Empilhar(B, fCanvas);
    imgQRCodeCanc.Left = x;
  };
  R.AddBand("pGapEspacofinalCancelamento", TRLBandType::btSummary, P.EspacoFinal);

  R.BeforePrint = [&, this](TRLReport&, bool&) {
    fpNumItem = 0;
    fpNumPagamento = 0;
    const TNFe& n = NFe();
    lNomeFantasiaCanc.SetText(n.emit.xFant);
    lRazaoSocialCanc.SetText(n.emit.xNome);
    std::string doc = "CNPJ:" + n.emit.CNPJCPF;
    if (!n.emit.IE.empty()) doc += " IE:" + n.emit.IE;
    if (!n.emit.IM.empty()) doc += " IM:" + n.emit.IM;
    lEmitCNPJ.SetText(doc);
    lEnderecoCanc.SetText(EnderecoEmitenteDANFCe(n));
    imgQRCodeCanc.Text = TextoQRCodeDANFCe(P, n);
    lProtocoloCanc.SetText("Protocolo de Autorização: " + n.procNFe.nProt + " " +
                           (n.procNFe.dhRecbto != 0 ? FormatDateTimeBr(n.procNFe.dhRecbto) : ""));
  };
}

}  // namespace vero::documents::nfe::danfe
