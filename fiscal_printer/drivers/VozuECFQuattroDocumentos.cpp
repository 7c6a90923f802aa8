// The Quattro driver: the sale receipt, readings and the drawer.

#include <cmath>
#include <cstdint>

#include "fiscal_printer/drivers/VozuECFCampos.h"
#include "fiscal_printer/drivers/VozuECFQuattro.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using vero::foundation::PadRight;

namespace {

// Halves to even, as the printer's fields are rounded.
int64_t Arred(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

// A fixed-width digit field; a number that does not fit is refused before
// anything is sent, so a wrong amount never reaches the fiscal memory.
std::string Digitos(double AValor, int ATamanho) { return campos::Digitos(Arred(AValor), ATamanho); }

}  // namespace

void TVozuECFQuattro::AbreCupom() {
  UltimaMsgPoucoPapel = 0;
  TVozuECFConsumidor& c = Consumidor();
  const std::string doc = c.Documento.empty() ? "" : PadRight(c.Documento, 20);
  AguardaImpressao = true;
  EnviaComando("17" + doc, 10);
  EmPagamento = false;
  c.SetEnviado(!doc.empty() && Trim(c.Nome).empty() && Trim(c.Endereco).empty());
}

void TVozuECFQuattro::VendeItem(const std::string& Codigo, const std::string& Descricao,
                                const std::string& AliquotaECF, double Qtd, double ValorUnitario,
                                double ValorDescontoAcrescimo, const std::string& Unidade,
                                const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                int32_t) {
  if (Qtd > 9999) throw EVozuECFCMDInvalido("Quantidade deve ser inferior a 9999.");
  if (ValorDescontoAcrescimo > 0 && DescontoAcrescimo == "A")
    throw EVozuECFCMDInvalido("ECF " + ModeloStr + " não permite Acréscimo por Item");
  std::string desc = Descricao;
  if (!Unidade.empty()) desc += " " + PadRight(Unidade, 2);
  std::string longa;
  if (DescricaoGrande && desc.size() > 23) {
    longa = Trim(desc.substr(23));
    if (!longa.empty()) {
      const size_t blocos = std::min<size_t>(longa.size() / 40 + 1, 4);
      longa = PadRight(longa, static_cast<int>(blocos * 40));
    }
  }
  const std::string qtd = Digitos(Qtd * 1000, 7);
  const std::string preco = Digitos(ValorUnitario * 1000, 9);
  const double total = GetArredonda() ? vero::foundation::ArredondarABNT(Qtd * ValorUnitario, 2)
                                      : ArredondarECF(std::trunc(Qtd * ValorUnitario * 100 + 1e-7) / 100);
  std::string desconto;
  if (ValorDescontoAcrescimo > 0) {
    const double v = TipoDescontoAcrescimo == "%" ? ArredondarECF(ValorDescontoAcrescimo / 100 * total)
                                                  : ValorDescontoAcrescimo;
    desconto = "02" + std::string(10, ' ') + Digitos(v * 100, 12);
  }
  EnviaComando("01" + PadRight(Codigo, 13) + qtd + preco + std::string(12, ' ') + "~" + PadRight(desc, 23) +
               AliquotaECF + longa);
  EmPagamento = false;
  if (!desconto.empty()) EnviaComando(desconto);
}

void TVozuECFQuattro::CancelaItemVendido(int32_t NumItem) { EnviaComando("04" + Digitos(NumItem, 3)); }

void TVozuECFQuattro::SubtotalizaCupom(double DescontoAcrescimo, const std::string&) {
  if (DescontoAcrescimo < 0)
    EnviaComando("03" + std::string(10, ' ') + Digitos(-DescontoAcrescimo * 100, 12), 3);
  else if (DescontoAcrescimo > 0)
    EnviaComando("11  0000" + Digitos(DescontoAcrescimo * 100, 11), 3);
  EmPagamento = true;
}

void TVozuECFQuattro::EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                                      bool, int32_t) {
  EnviaComando(ComandoPagamento(CodFormaPagto, Valor, Observacao), 5, 5);
  EmPagamento = true;
}

void TVozuECFQuattro::FechaCupom(const std::string& Observacao, int32_t) {
  TStringList linhas;
  // No remark, no blank line on the paper.
  if (!Observacao.empty()) linhas.SetText(vero::foundation::AjustaLinhas(Observacao, Colunas, 8));
  std::string texto;
  for (int i = 0; i < linhas.Count() && i < 8; ++i) texto += "0" + PadRight(linhas[i], Colunas);
  AguardaImpressao = true;
  EnviaComando("12" + texto, 10);
  EmPagamento = false;
}

void TVozuECFQuattro::CancelaCupom(int32_t) {
  AguardaImpressao = true;
  const std::string r = EnviaComando("05", 25);
  if (r.rfind(".+", 0) != 0 && GetEstado() == TVozuECFEstado::estPagamento) {
    EnviaComando("1001" + Digitos(GetSubTotal() * 100, 12));
    EnviaComando("12", 10);
    EnviaComando("05", 25);
  }
  FechaRelatorio();
}

void TVozuECFQuattro::FechaRelatorio() {
  if (EnviaComando("5605").rfind(".+05S", 0) == 0) {
    AguardaImpressao = true;
    EnviaComando("08", 10);
  }
  if (EnviaComando("5606").rfind(".+06S", 0) == 0) {
    AguardaImpressao = true;
    EnviaComando("12", 10);
  }
}

std::string TVozuECFQuattro::ComandoPagamento(const std::string& CodFormaPagto, double Valor,
                                              const std::string& Observacao) {
  return "10" + CodFormaPagto + Digitos(Valor * 100, 12) + "{" + Observacao.substr(0, 80);
}

void TVozuECFQuattro::AbreNaoFiscal(const std::string&, const std::string&, const std::string&) {
  EnviaComando("19", 5);
}

void TVozuECFQuattro::RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string&) {
  EnviaComando("07" + CodCNF + Digitos(Valor * 100, 12), 3);
}

void TVozuECFQuattro::EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor,
                                               const std::string& Observacao, bool) {
  EnviaComando(ComandoPagamento(CodFormaPagto, Valor, Observacao), 5, 5);
}

void TVozuECFQuattro::FechaNaoFiscal(const std::string&, int32_t) { EnviaComando("12", 10); }

void TVozuECFQuattro::AbreRelatorioGerencial(int32_t) {
  AguardaImpressao = true;
  EnviaComando("13S", 50);
}

void TVozuECFQuattro::LinhaRelatorioGerencial(const std::string& Linha, int32_t) { ImprimirLinhaALinha(Linha, "080"); }

void TVozuECFQuattro::LinhaCupomVinculado(const std::string& Linha) { LinhaRelatorioGerencial(Linha, 0); }

void TVozuECFQuattro::AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto, const std::string&,
                                         double) {
  AguardaImpressao = true;
  EnviaComando("1900" + Digitos(StrToInt(Trim(COO)), 4) + CodFormaPagto, 10);
}

void TVozuECFQuattro::MudaHorarioVerao() { MudaHorarioVerao(!GetHorarioVerao()); }

void TVozuECFQuattro::MudaHorarioVerao(bool EHorarioVerao) { EnviaComando(EHorarioVerao ? "36S" : "36N", 3); }

void TVozuECFQuattro::MudaArredondamento(bool Arredondar) {
  EnviaComando(Arredondar ? "5701S" : "5701N", 3);
  ModoArredondamento = ' ';
}

void TVozuECFQuattro::PulaLinhas(int32_t NumLinhas) {
  if (NumLinhas == 0) NumLinhas = LinhasEntreCupons;
  EnviaComando("089" + std::to_string(std::clamp(NumLinhas, 0, 9)));
}

void TVozuECFQuattro::AbreGaveta() { EnviaComando("21", 7); }

void TVozuECFQuattro::LeituraX() {
  AguardaImpressao = true;
  EnviaComando("13N", 45);
}

void TVozuECFQuattro::ReducaoZ(TDateTime DataHora) {
  AguardaImpressao = true;
  EnviaComando("14N", 50);
  if (DataHora != 0) EnviaComando("35" + FormatDateTime("hhnnssddmmyy", DataHora));
}

}  // namespace vero::fiscal_printer
