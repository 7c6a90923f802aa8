// The FiscNET documents: the fiscal receipt (open, items, subtotal,
// payments, close, cancel, credit/debit reversals), the non-fiscal receipt,
// the linked receipt and the management report.

#include <string>

#include "fiscal_printer/base/EcfOwner.h"

#include "fiscal_printer/drivers/VozuECFFiscNET.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

namespace {
// Driver failures are told apart here by the text of the message, so a code such as 8031 matches
// wherever it stands in what(). A change in how errors are worded would silently disable the
// recovery branches that call this.
bool Contem(const std::exception& e, const char* ACodigo) {
  return std::string(e.what()).find(ACodigo) != std::string::npos;
}
}  // namespace

// Opens the receipt with the customer data already in the header. Each text is cut to its field
// limit by substr, which accepts shorter and empty strings as they are.
void TVozuECFFiscNET::AbreCupom() {
  FiscNETComando.SetNomeComando("AbreCupomFiscal");
  FiscNETComando.AddParamString("IdConsumidor", Consumidor().Documento.substr(0, 29));
  FiscNETComando.AddParamString("NomeConsumidor", Consumidor().Nome.substr(0, 30));
  FiscNETComando.AddParamString("EnderecoConsumidor", Consumidor().Endereco.substr(0, 80));
  FiscNETComando.TimeOut = 10;
  EnviaComando("");
  // Set only after the command succeeds. FechaCupom reads this flag and sends the identification
  // itself when it is still false, so marking it earlier would lose the customer after a failed
  // opening.
  Consumidor().SetEnviado(true);
  EmPagamento = false;
}

// Sells one item and, when the printer refuses the first form of the command, adjusts a remembered
// setting and calls itself once more. The discount or surcharge goes out as a second command after
// the item is accepted.
void TVozuECFFiscNET::VendeItem(const std::string& Codigo, const std::string& Descricao,
                                const std::string& AliquotaECF, double Qtd, double ValorUnitario,
                                double ValorDescontoAcrescimo, const std::string& Unidade,
                                const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                int32_t CodDepartamento) {
  std::string unidade = Unidade;
  // A unit shorter than two characters is padded with blanks on the right, so "L" becomes "L " and
  // an empty unit becomes two blanks. Longer units pass unchanged.
  if (unidade.size() < 2) unidade.resize(2, ' ');
  int aliquota = 0;
  // The rate must be a number once trimmed. Checking it before the command is named means a bad
  // rate raises an error with nothing sent to the printer.
  if (!TryStrToInt(Trim(AliquotaECF), aliquota)) throw EVozuECFCMDInvalido("Aliquota Inválida: " + AliquotaECF);
  const bool semDepartamento = CodDepartamento == -1;
  int32_t departamento = CodDepartamento;
  // Department 1 is filled in only when the caller gave none (-1), ArredondaItemMFD is on and
  // GetArredonda is false. In the other cases -1 stays and the parameter is left out of the
  // command below.
  if (semDepartamento && ArredondaItemMFD && !GetArredonda()) departamento = 1;

  // ComandoVendeItem is empty until a printer has rejected the usual name. From then on the name
  // found to work is used at once, without a failed attempt for each item.
  FiscNETComando.SetNomeComando(ComandoVendeItem.empty() ? "VendeItem" : ComandoVendeItem);
  if (departamento != -1) FiscNETComando.AddParamInteger("CodDepartamento", departamento);
  FiscNETComando.AddParamInteger("CodAliquota", aliquota);
  FiscNETComando.AddParamString("CodProduto", Codigo.substr(0, 48));
  FiscNETComando.AddParamString("NomeProduto", Descricao.substr(0, 200));
  FiscNETComando.AddParamDouble("PrecoUnitario", ValorUnitario);
  FiscNETComando.AddParamDouble("Quantidade", Qtd);
  FiscNETComando.AddParamString("Unidade", unidade);
  try {
    EnviaComando("");
  } catch (const EVozuECFErro& e) {
    // Error 8031 is handled here only if this method itself chose the department. Turning
    // ArredondaItemMFD off makes the repeated call keep -1 and omit the parameter, and later items
    // skip the attempt too. A department given by the caller does not take this path.
    if (Contem(e, "8031") && semDepartamento && departamento != -1) {
      ArredondaItemMFD = false;
    } else if (Contem(e, "ComandoInexistente") && ComandoVendeItem.empty()) {
      // The name is changed only while the field is empty, which limits this recovery to one try:
      // a second ComandoInexistente falls through to the throw.
      ComandoVendeItem = "VendaDeItem";  // older firmware names the command so
    } else {
      throw;
    }
    VendeItem(Codigo, Descricao, AliquotaECF, Qtd, ValorUnitario, ValorDescontoAcrescimo, Unidade,
              TipoDescontoAcrescimo, DescontoAcrescimo, -1);
    // The repeated call has already sent the item and its discount or surcharge, so going on from
    // here would apply the adjustment twice.
    return;
  }
  // Zero and negative amounts send nothing. The item number 0 makes the command omit NumItem,
  // which leaves the adjustment on the item just sold.
  if (ValorDescontoAcrescimo > 0)
    DescontoAcrescimoItemAnterior(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, 0);
  EmPagamento = false;
}

void TVozuECFFiscNET::DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo,
                                                    const std::string& DescontoAcrescimo,
                                                    const std::string& TipoDescontoAcrescimo, int32_t NumItem) {
  // One command serves both directions and the sign tells them apart: 2.50 with "D" is sent as
  // -2.50, while any other letter sends +2.50 as a surcharge.
  const double v = DescontoAcrescimo == "D" ? -ValorDescontoAcrescimo : ValorDescontoAcrescimo;
  FiscNETComando.SetNomeComando("AcresceItemFiscal");
  FiscNETComando.AddParamBool("Cancelar", false);
  if (NumItem > 0) FiscNETComando.AddParamInteger("NumItem", NumItem);
  // The type selects the parameter name, not a conversion: "%" sends the figure as a percentage,
  // and anything else sends it as an amount.
  FiscNETComando.AddParamDouble(TipoDescontoAcrescimo == "%" ? "ValorPercentual" : "ValorAcrescimo", v);
  EnviaComando("");
}

void TVozuECFFiscNET::CancelaItemVendido(int32_t NumItem) {
  FiscNETComando.SetNomeComando("CancelaItemFiscal");
  FiscNETComando.AddParamInteger("NumItem", NumItem);
  EnviaComando("");
}

void TVozuECFFiscNET::SubtotalizaCupom(double DescontoAcrescimo, const std::string&) {
  // The payment phase is recorded even when there is no adjustment, since a zero amount returns
  // below without sending a command. The flag is also set before the adjustment is sent, so it
  // stays on if that command fails.
  EmPagamento = true;
  if (DescontoAcrescimo == 0) return;
  FiscNETComando.SetNomeComando("AcresceSubtotal");
  FiscNETComando.AddParamBool("Cancelar", false);
  // The caller gives the sign here, unlike in the item adjustment: -5 takes 5 off the subtotal and
  // 5 adds it.
  FiscNETComando.AddParamDouble("ValorAcrescimo", DescontoAcrescimo);
  EnviaComando("");
}

void TVozuECFFiscNET::EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                                      bool, int32_t) {
  int codigo = 0;
  // The payment code must be numeric after trimming. The check precedes the command, so a bad code
  // leaves the receipt as it was.
  if (!TryStrToInt(Trim(CodFormaPagto), codigo))
    throw EVozuECFCMDInvalido("'" + CodFormaPagto + "' is not a valid integer value");
  FiscNETComando.SetNomeComando("PagaCupom");
  FiscNETComando.AddParamInteger("CodMeioPagamento", codigo);
  FiscNETComando.AddParamString("TextoAdicional", Observacao);
  FiscNETComando.AddParamDouble("Valor", Valor);
  EnviaComando("");
}

// Closes in a fixed order: free text, then the customer if still unsent, then EncerraDocumento.
// The first two belong to the open document and so must come before the closing command.
void TVozuECFFiscNET::FechaCupom(const std::string& Observacao, int32_t) {
  std::string obs = Observacao;
  // The application's identification goes ahead of the note unless the note already holds it,
  // which avoids printing it twice. Only a text changed this way is wrapped again to the column
  // width and line limit; otherwise the note is sent as received.
  if (!IdentificacaoPAF.empty() && obs.find(IdentificacaoPAF) == std::string::npos) {
    obs = obs.empty() ? IdentificacaoPAF : IdentificacaoPAF + "\n" + obs;
    obs = vero::foundation::AjustaLinhas(obs, Colunas, MaxLinhasObservacao);
  }
  if (!obs.empty()) {
    FiscNETComando.SetNomeComando("ImprimeTexto");
    FiscNETComando.AddParamString("TextoLivre", obs);
    EnviaComando("");
  }
  // Reached with the flag off when the customer was not sent at opening. The document number is
  // sent even when empty, but name and address go only when there is a name.
  if (!Consumidor().GetEnviado()) {
    try {
      FiscNETComando.SetNomeComando("IdentificaConsumidor");
      FiscNETComando.AddParamString("IdConsumidor", Consumidor().Documento.substr(0, 29));
      if (!Consumidor().Nome.empty()) {
        FiscNETComando.AddParamString("NomeConsumidor", Consumidor().Nome.substr(0, 30));
        FiscNETComando.AddParamString("EnderecoConsumidor", Consumidor().Endereco.substr(0, 80));
      }
      EnviaComando("");
      Consumidor().SetEnviado(true);
    } catch (const std::exception&) {
      // the receipt still closes without the identification
    }
  }
  FiscNETComando.SetNomeComando("EncerraDocumento");
  FiscNETComando.AddParamString("Operador", Operador);
  FiscNETComando.TimeOut = 5;
  EnviaComando("");
  EmPagamento = false;
}

// Tries a plain cancellation first. If that fails, the error text decides whether linked receipts
// are reversed and the cancellation repeated, or whether the failure is reported at the end.
void TVozuECFFiscNET::CancelaCupom(int32_t) {
  std::string erro;
  try {
    FiscNETComando.SetNomeComando("CancelaCupom");
    FiscNETComando.AddParamString("Operador", Operador);
    FiscNETComando.TimeOut = 30;
    EnviaComando("");
  } catch (const std::exception& e) {
    erro = e.what();
    int coo = 0;
    // The number of the last document is where the reversals start counting down. If it can't be
    // read as a number, 0 is used.
    if (!TryStrToInt(GetNumCupom(), coo)) coo = 0;
    // An open credit or debit receipt blocks the cancellation: reverse it first.
    while (erro.find("8000") != std::string::npos || erro.find("8086") != std::string::npos) {
      // Cleared so that an error left after the pass belongs to that pass. An empty text ends the
      // loop as a success, and a text without 8000 or 8086 ends it as a failure, thrown below.
      erro.clear();
      try {
        FiscNETComando.SetNomeComando("EstornaCreditoDebito");
        FiscNETComando.AddParamInteger("COO", coo);
        EnviaComando("");
        // Stepped right after the reversal is accepted, so the next pass aims at the previous
        // receipt. With receipts 120 and 119 to undo, the first pass reverses 120, the
        // cancellation is refused again, and the second pass sends 119.
        --coo;
        FiscNETComando.SetNomeComando("EncerraDocumento");
        FiscNETComando.AddParamString("Operador", Operador);
        EnviaComando("");
        FiscNETComando.SetNomeComando("CancelaCupom");
        FiscNETComando.AddParamString("Operador", Operador);
        EnviaComando("");
      } catch (const std::exception& e2) {
        erro = e2.what();
      }
    }
  }
  if (!erro.empty()) throw EVozuECFErro(erro);
  EmPagamento = false;
  FechaRelatorio();  // a report left open
}

void TVozuECFFiscNET::CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string&) {
  FiscNETComando.SetNomeComando("AcresceItemFiscal");
  FiscNETComando.AddParamBool("Cancelar", true);
  if (NumItem > 0) FiscNETComando.AddParamInteger("NumItem", NumItem);
  EnviaComando("");
}

// Reverses credit or debit receipts backwards from the last document and returns how many were
// undone. It returns 0 at once unless the last document is such a receipt.
int32_t TVozuECFFiscNET::EstornaCCD(bool Todos) {
  if (GetTipoUltimoDocumento() != TVozuECFTipoDocumento::docCCD) return 0;
  int coo = 0;
  if (!TryStrToInt(GetNumCupom(), coo)) coo = 0;
  int32_t estornados = 0;
  bool parar = !Todos;
  do {
    try {
      FiscNETComando.SetNomeComando("EstornaCreditoDebito");
      FiscNETComando.AddParamInteger("COO", coo);
      EnviaComando("");
      FiscNETComando.SetNomeComando("EncerraDocumento");
      FiscNETComando.AddParamString("Operador", Operador);
      EnviaComando("");
      --coo;
      // Counted only once both the reversal and its closing have succeeded. Starting at 120 with
      // 120 and 119 accepted and 118 rejected as an invalid number, the result is 2.
      ++estornados;
    } catch (const EVozuECFErro& e) {
      // The document before is no credit or debit receipt: done.
      if (!Contem(e, "ErroCMDCOOInvalido")) throw;
      parar = true;
    }
  } while (!parar);
  return estornados;
}

// ---------------------------------------------------------------- non-fiscal

void TVozuECFFiscNET::NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                                        const std::string& Obs, int32_t) {
  EcfOwner& ecf = DonoObrigatorio();
  // Opened outside the try: if the opening fails there is no receipt of ours to cancel, and the
  // error goes straight to the caller.
  ecf.AbreNaoFiscal("", "", "");
  try {
    ecf.RegistraItemNaoFiscal(CodCNF, Valor, "");
    try {
      ecf.SubtotalizaNaoFiscal(0, "");
      ecf.EfetuaPagamentoNaoFiscal(CodFormaPagto, Valor, "", false);
    } catch (const std::exception&) {
      // the closing below reports a receipt left unpaid
    }
    try {
      ecf.FechaNaoFiscal(Obs, 0);
    } catch (const std::exception&) {
      // A second closing without the note, in case the note was what made the first one fail. If
      // this also fails, the outer handler cancels the receipt.
      ecf.FechaNaoFiscal("", 0);
    }
  } catch (...) {
    try {
      ecf.CancelaNaoFiscal();
    } catch (...) {
    }
    // Rethrows the error that stopped the receipt. A failure of the cancellation itself is
    // swallowed above so that it can't replace the real cause.
    throw;
  }
}

void TVozuECFFiscNET::AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome,
                                    const std::string& Endereco) {
  FiscNETComando.SetNomeComando("AbreCupomNaoFiscal");
  FiscNETComando.AddParamString("IdConsumidor", CPF_CNPJ.substr(0, 29));
  FiscNETComando.AddParamString("NomeConsumidor", Nome.substr(0, 30));
  FiscNETComando.AddParamString("EnderecoConsumidor", Endereco.substr(0, 80));
  FiscNETComando.TimeOut = 5;
  EnviaComando("");
}

void TVozuECFFiscNET::RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string&) {
  int codigo = 0;
  if (!TryStrToInt(Trim(CodCNF), codigo))
    throw EVozuECFCMDInvalido("'" + CodCNF + "' is not a valid integer value");
  FiscNETComando.SetNomeComando("EmiteItemNaoFiscal");
  FiscNETComando.AddParamInteger("CodNaoFiscal", codigo);
  FiscNETComando.AddParamDouble("Valor", Valor);
  FiscNETComando.TimeOut = 5;
  EnviaComando("");
}

// ---------------------------------------------------------------- reports

void TVozuECFFiscNET::AbreRelatorioGerencial(int32_t Indice) {
  // Only type 0 is checked and, if missing, defined on the spot. Other types must already exist in
  // the printer, since the opening below is sent for them directly.
  if (Indice == 0) {
    try {
      FiscNETComando.SetNomeComando("LeGerencial");
      FiscNETComando.AddParamInteger("CodGerencial", 0);
      EnviaComando("");
    } catch (const std::exception&) {
      // report type 0 is not defined yet: define it
      FiscNETComando.SetNomeComando("DefineGerencial");
      FiscNETComando.AddParamInteger("CodGerencial", 0);
      FiscNETComando.AddParamString("DescricaoGerencial", "Relatorio Gerencial");
      FiscNETComando.AddParamString("NomeGerencial", "Relatorio Gerencial");
      EnviaComando("");
    }
  }
  FiscNETComando.SetNomeComando("AbreGerencial");
  FiscNETComando.AddParamInteger("CodGerencial", Indice);
  FiscNETComando.TimeOut = 5;
  EnviaComando("");
}

// Wraps the text to the column width and sends it in blocks of at most 492 characters, cut after a
// line break where possible so that a printed line isn't split between commands.
void TVozuECFFiscNET::LinhaRelatorioGerencial(const std::string& Linha, int32_t) {
  const std::string texto = vero::foundation::AjustaLinhas(Linha, Colunas);
  size_t ini = 0;
  while (ini < texto.size()) {
    const std::string resto = texto.substr(ini);
    size_t p = resto.size();
    if (p > 492) {
      // The last break within the first 492 characters ends the block, and that break stays in it.
      // For 600 characters with that break at index 479, the first block has 480 and the remaining
      // 120 go in the next.
      const size_t lf = resto.substr(0, 492).rfind('\n');
      p = lf == std::string::npos ? 0 : lf + 1;
    }
    // Only a long stretch with no break gets here with 0. Taking one line's width guarantees that
    // the loop moves forward.
    if (p == 0) p = static_cast<size_t>(Colunas);
    const std::string bloco = resto.substr(0, p);
    int linhas = 0;
    for (char c : bloco)
      if (c == '\n') ++linhas;
    // The timeout grows by one for each four line breaks, and from 16 breaks on the driver also
    // waits for printing: 15 breaks give 3 and no wait, 16 give 4 and a wait.
    const int l = linhas / 4;
    AguardaImpressao = l > 3;
    FiscNETComando.SetNomeComando("ImprimeTexto");
    FiscNETComando.AddParamString("TextoLivre", bloco);
    FiscNETComando.TimeOut = l;
    EnviaComando("");
    // A block cut at the line width leaves that line's own break behind.
    if (p == static_cast<size_t>(Colunas) && !bloco.empty() && bloco.back() != '\n' && p < resto.size() &&
        resto[p] == '\n')
      ++p;
    ini += p;
  }
}

void TVozuECFFiscNET::AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                                         const std::string&, double Valor) {
  // The payment form must be registered before the linked receipt is opened, so an unknown one is
  // reported by its code without sending the opening command.
  if (!AchaFPGIndice(CodFormaPagto))
    throw EVozuECFErro("Forma de Pagamento: " + CodFormaPagto + " não foi cadastrada.");
  int forma = 0, coo = 0;
  if (!TryStrToInt(Trim(CodFormaPagto), forma)) forma = 0;
  if (!TryStrToInt(Trim(COO), coo)) coo = 0;
  FiscNETComando.SetNomeComando("AbreCreditoDebito");
  FiscNETComando.AddParamInteger("CodMeioPagamento", forma);
  FiscNETComando.AddParamInteger("COO", coo);
  FiscNETComando.AddParamDouble("Valor", Valor);
  FiscNETComando.TimeOut = 5;
  EnviaComando("");
}

// Linked receipts share the report's wrapping and block splitting, so a change there affects both.
void TVozuECFFiscNET::LinhaCupomVinculado(const std::string& Linha) { LinhaRelatorioGerencial(Linha, 0); }

void TVozuECFFiscNET::FechaRelatorio() {
  // Does nothing unless a report is open, which is why CancelaCupom can call it unconditionally
  // after a cancellation.
  if (GetEstado() != TVozuECFEstado::estRelatorio) return;
  FiscNETComando.SetNomeComando("EncerraDocumento");
  FiscNETComando.AddParamString("Operador", Operador);
  FiscNETComando.TimeOut = 5;
  EnviaComando("");
}

}  // namespace vero::fiscal_printer
