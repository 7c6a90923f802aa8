/*
 * Turns values into the text forms used by the printer logs and the tape image, and supplies the
 * tape's default settings. The functions keep no state; MemoParamsPadrao alone changes its
 * argument, replacing the whole list.
 */
#include "fiscal_printer/ecf/VozuECFFormato.h"

#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer::formato {

using namespace vero::rtl;

std::string Num(double AValor) { return FloatToStr(AValor); }

std::string Flag(bool AValor) { return AValor ? "-1" : "0"; }

std::string QuebrasParaLF(const std::string& ATexto) {
  // CR LF is handled first so that the pair gives one break: "A\r\nB|C" becomes "A\nB\nC". A lone
  // CR is left as it is.
  std::string s = StringReplace(ATexto, "\r\n", "\n", rfReplaceAll);
  return StringReplace(s, "|", "\n", rfReplaceAll);
}

void MemoParamsPadrao(TStringList& AParams) {
  AParams.Clear();
  // Neighbouring literals with no comma between them join into one entry, as in LIN004 and
  // MascaraItem. A comma added there would split the setting into two lines. The " " entries
  // separate the sections.
  for (const char* linha : {
           "[Cabecalho]",
           "LIN000=<center><b>Nome da Empresa</b></center>",
           "LIN001=<center>Nome da Rua , 1234  -  Bairro</center>",
           "LIN002=<center>Cidade  -  UF  -  99999-999</center>",
           "LIN003=<center>CNPJ: 01.234.567/0001-22    IE: 012.345.678.90</center>",
           "LIN004=<table width=100%><tr><td align=left><code>Data</code> <code>Hora</code></td><td "
           "align=right>COO: <b><code>NumCupom</code></b></td></tr></table>",
           "LIN005=<hr>",
           " ",
           "[Cabecalho_Item]",
           "LIN000=ITEM   CODIGO      DESCRICAO",
           "LIN001=QTD         x UNITARIO       Aliq     VALOR (R$)",
           "LIN002=<hr>",
           "MascaraItem=III CCCCCCCCCCCCCC DDDDDDDDDDDDDDDDDDDDDDDDDDDDDQQQQQQQQ UU x VVVVVVVVVVVVV AAAAAA "
           "TTTTTTTTTTTTT",
           " ",
           "[Rodape]",
           "LIN000=<hr>",
           "LIN001=<table width=100%><tr><td align=left><code>Data</code> <code>Hora</code></td><td "
           "align=right>Doruduv Azuz: <b><code>VOZU</code></b></td></tr></table>",
           "LIN002=<center>Obrigado Volte Sempre</center>",
           "LIN003=<hr>",
           " ",
           "[Formato]",
           "Colunas=48",
           "HTML=1",
           "HTML_Title_Size=2",
           "HTML_Font=<font size=\"2\" face=\"Lucida Console\">",
       })
    AParams.Add(linha);
}

}  // namespace vero::fiscal_printer::formato
