// The tape image: every printed document mirrored as HTML or plain text on
// the host's memo control and through OnBobinaAdicionaLinhas.

#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/ecf/VozuECFFormato.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using vero::foundation::AjustaLinhas;
using vero::foundation::FormatFloatBr;
using vero::foundation::PadCenter;
using vero::foundation::PadSpace;
using vero::foundation::Poem_Zeros;

namespace {

constexpr const char* kVersao = "0.9.0a";

std::string Secao(TMemIniFile& AIni, const std::string& ASecao) {
  std::string result;
  // Poem_Zeros cuts LIN1000 to LIN100: the lines end at LIN999.
  const int64_t ultima = vero::foundation::MaiorContador(3);
  for (int n = 0; n <= ultima; ++n) {
    const std::string v = AIni.ReadString(ASecao, "LIN" + Poem_Zeros(n, 3), "*FIM*");
    if (v == "*FIM*") break;
    result += v + "\r\n";
  }
  return result;
}

// Every "<...>" whose ">" comes later in the line goes; a lone "<" stays.
std::string TiraTags(const std::string& ALinha) {
  std::string result;
  size_t i = 0;
  while (i < ALinha.size()) {
    if (ALinha[i] == '<') {
      const size_t fim = ALinha.find('>', i + 1);
      if (fim != std::string::npos) {
        i = fim + 1;
        continue;
      }
    }
    result += ALinha[i++];
  }
  return result;
}

}  // namespace

void TVozuECF::SetMemoBobina(TVozuECFMemoBobina* AValue) {
  if (AValue == fMemoBobina) return;
  if (fMemoBobina) fMemoBobina->RemoveFreeNotification(this);
  fMemoBobina = AValue;
  if (fMemoBobina) fMemoBobina->FreeNotification(this);
}

void TVozuECF::MemoLeParams() {
  TMemIniFile ini("zarpecfmemo.ini");
  ini.SetStrings(fMemoParams);
  MemoColunas = ini.ReadInteger("Formato", "Colunas", MemoColunas);
  MemoHTML = ini.ReadBool("Formato", "HTML", MemoHTML);
  MemoHTMLTitleSize = ini.ReadInteger("Formato", "HTML_Title_Size", MemoHTMLTitleSize);
  MemoHTMLFont = ini.ReadString("Formato", "HTML_Font", MemoHTMLFont);
  MemoMascaraItem = ini.ReadString("Cabecalho_Item", "MascaraItem", MemoMascaraItem);
  MemoCabecalho = Secao(ini, "Cabecalho");
  MemoRodape = Secao(ini, "Rodape");
  MemoCabecalhoItem = Secao(ini, "Cabecalho_Item");
}

void TVozuECF::MemoInicializaCupom() {
  MemoLeParams();
  MemoAdicionaLinha(MemoCabecalho);
  MemoItens = 0;
  MemoSubTotal = 0;
  MemoTotalPago = 0;
}

void TVozuECF::MemoTitulo(const std::string& ATitulo) {
  const std::string t = IntToStr(MemoHTMLTitleSize);
  MemoAdicionaLinha("<h" + t + "><center>" + ATitulo + "</center></h" + t + ">");
}

std::string TVozuECF::MemoTraduzCode(const std::string& ALinha) {
  std::string result = ALinha;
  for (;;) {
    const std::string baixo = LowerCase(result);
    const size_t ini = baixo.find("<code>");
    if (ini == std::string::npos) break;
    const size_t fim = baixo.find("</code>");
    if (fim == std::string::npos || fim < ini) break;
    const std::string code = baixo.substr(ini + 6, fim - ini - 6);
    std::string valor;
    if (code == "data")
      valor = FormatDateTime("dd/mm/yyyy", Now());
    else if (code == "hora")
      valor = FormatDateTime("hh:nn:ss", Now());
    else if (code == "numcupom" || code == "numcoo")
      valor = NumCupom();
    else if (code == "numserie")
      valor = NumSerie();
    else if (code == "numseriemfd")
      valor = NumSerieMFD();
    else if (code == "numecf")
      valor = NumECF();
    else if (code == "vozu")
      valor = kVersao;
    else
      valor = code;
    result = result.substr(0, ini) + valor + result.substr(fim + 7);
  }
  return result;
}

void TVozuECF::MemoAdicionaLinha(const std::string& ALinhas) {
  if (ALinhas.empty()) return;
  std::string texto = StringReplace(ALinhas, "\r\n", "\n", rfReplaceAll);
  texto = MemoTraduzCode(texto);

  TStringList linhas;
  linhas.SetText(texto);
  std::string bloco;
  for (int i = 0; i < linhas.Count(); ++i) {
    std::string linha = linhas[i];
    if (MemoHTML) {
      const std::string fim = LowerCase(RightStr(linha, 9));
      if (std::string("</center></left></right></table><br><hr>").find(fim) == std::string::npos) linha += "<br>";
      linha = StringReplace(linha, "  ", "&nbsp;&nbsp;", rfReplaceAll);
      if (!linha.empty() && linha.front() == ' ') linha = "&nbsp;" + linha.substr(1);
      bloco += linha;
    } else {
      const std::string baixo = LowerCase(linha);
      if (Trim(baixo) == "<hr>") {
        linha = std::string(static_cast<size_t>(std::max(MemoColunas, 0)), '-');
      } else {
        linha = StringReplace(linha, "<br>", "\r\n", rfReplaceAll | ReplaceFlag::IgnoreCase);
        const bool centro = baixo.find("<center>") != std::string::npos;
        const bool tr = baixo.find("<tr>") != std::string::npos;
        if (tr) {
          linha = StringReplace(linha, "</td>", "|", rfReplaceAll | ReplaceFlag::IgnoreCase);
          const size_t p = linha.rfind('|');
          if (p != std::string::npos) linha.erase(p, 1);
        }
        linha = TiraTags(linha);
        if (tr)
          linha = PadSpace(linha, MemoColunas, "|");
        else if (centro)
          linha = PadCenter(linha, MemoColunas);
      }
      bloco += linha + "\r\n";
    }
  }
  if (!MemoHTML) {
    if (EndsStr("\r\n", bloco)) bloco.resize(bloco.size() - 2);
  } else if (!MemoHTMLFont.empty()) {
    bloco = MemoHTMLFont + bloco + "</font>";
  }
  if (fMemoBobina) fMemoBobina->Lines.Add(bloco);
  if (OnBobinaAdicionaLinhas) OnBobinaAdicionaLinhas(bloco, MemoOperacao);
}

void TVozuECF::MemoSubtotaliza(double DescontoAcrescimo) {
  MemoOperacao = "subtotalizanaofiscal";
  if (DescontoAcrescimo != 0) {
    MemoAdicionaLinha("<table width=100%><tr><td align=left><b>SUBTOTAL   R$</b></td><td align=right>" +
                      FormatFloatBr(MemoSubTotal - DescontoAcrescimo, "#,###,##0.00") + "</td></tr></table>");
    MemoAdicionaLinha(std::string("<table width=100%><tr><td align=left><b>") +
                      (DescontoAcrescimo < 0 ? "Desconto " : "Acrescimo") + "  R$</b></td>" + "<td align=right>" +
                      FormatFloatBr(DescontoAcrescimo, "#,###,##0.00") + "</td>" + "</tr></table>");
  }
  MemoTitulo("<table width=100%><tr><td align=left>TOTAL  R$</td><td align=right>" +
             FormatFloatBr(MemoSubTotal, "#,###,##0.00") + "</td></tr></table>");
  MemoItens = 0;
}

void TVozuECF::MemoEfetuaPagamento(const std::string& Descricao, double Valor, const std::string& Observacao) {
  MemoOperacao = "efetuapagamento";
  ++MemoItens;
  MemoAdicionaLinha("<table width=100%><tr><td align=left><b>" + Descricao + "</b></td>" + "<td align=right>" +
                    FormatFloatBr(Valor, "#,###,##0.00") + "</td>" + "</tr></table>");
  if (!Observacao.empty()) MemoAdicionaLinha(AjustaLinhas(Observacao, MemoColunas, 2));
  if (ArredondarECF(MemoTotalPago) >= ArredondarECF(MemoSubTotal)) {
    if (MemoItens > 1)
      MemoAdicionaLinha("<table width=100%><tr><td align=left><b>S O M A  R$</b></td><td align=right>" +
                        FormatFloatBr(MemoTotalPago, "#,###,##0.00") + "</td></tr></table>");
    if (ArredondarECF(MemoTotalPago) > ArredondarECF(MemoSubTotal))
      MemoTitulo("<table width=100%><tr><td align=left>TROCO  R$</td><td align=right>" +
                 FormatFloatBr(ArredondarECF(MemoTotalPago - MemoSubTotal), "#,###,##0.00") + "</td></tr></table>");
  }
}

}  // namespace vero::fiscal_printer
