// The NCR driver's documents: the fiscal receipt, the non-fiscal receipt,
// linked receipts and management reports, the X and Z readings, the
// fiscal-memory readings, the drawer, summer time, cheque and CMC-7.

#include <chrono>
#include <cmath>
#include <thread>

#include "fiscal_printer/base/EcfOwner.h"
#include "fiscal_printer/base/VozuECFTipos.h"
#include "fiscal_printer/drivers/VozuECFNCR.h"
#include "fiscal_printer/drivers/VozuECFNCRInterno.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

namespace {

// The lines of a text wrapped to AColunas, without their line feeds.
std::vector<std::string> Linhas(const std::string& ATexto, int AColunas) {
  std::vector<std::string> r;
  const std::string t = vero::foundation::AjustaLinhas(ATexto, AColunas);
  size_t ini = 0;
  for (size_t p = t.find('\n'); p != std::string::npos; p = t.find('\n', ini)) {
    r.push_back(t.substr(ini, p - ini));
    ini = p + 1;
  }
  if (ini < t.size()) r.push_back(t.substr(ini));
  return r;
}

bool SoDigitos(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Blanks and control characters only.
bool Vazio(const std::string& s) {
  for (unsigned char c : s)
    if (c > ' ') return false;
  return true;
}

std::string DDMMAA(TDateTime d) {
  int a = 0, m = 0, dia = 0;
  DecodeDate(d, a, m, dia);
  char b[16];
  std::snprintf(b, sizeof b, "%02d%02d%02d", dia, m, a % 100);
  return b;
}

}  // namespace

// ---------------------------------------------------------------- fiscal receipt

void TVozuECFNCR::AbreCupom() { Envia("21", {"4"}); }

void TVozuECFNCR::VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                            double Qtd, double ValorUnitario, double ValorDescontoAcrescimo,
                            const std::string& Unidade, const std::string& TipoDescontoAcrescimo,
                            const std::string& DescontoAcrescimo, int32_t) {
  // The total is cut to whole cents, after the product's binary noise is
  // rounded away.
  const double cents = std::trunc(std::round(Qtd * ValorUnitario * 100 * 1e9) / 1e9);
  const double total = vero::foundation::ArredondarABNT(cents / 100, 2);

  std::string tipo, taxa;
  const std::string a = Trim(AliquotaECF);
  if (SoDigitos(a)) {
    const int n = std::stoi(a);
    if (n < 1 || n > Aliquotas().Count()) throw EVozuECFCMDInvalido("Aliquota inválida: " + AliquotaECF);
    tipo = "1";
    taxa = FormatFloat("###,##0.00", Aliquotas()[n - 1]->Aliquota);
  } else {
    // The component hands the non-taxed totalizers over as "F1", "N1", "I1".
    const char c = a.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(a[0])));
    tipo = c == 'F' ? "3" : c == 'N' ? "4" : "2";
    taxa = "0,00";
  }
  Envia("30", {Codigo.substr(0, 14), Descricao.substr(0, 233), ncr::NumeroTexto(Qtd), Unidade.substr(0, 3),
               ncr::NumeroTexto(ValorUnitario), ncr::NumeroTexto(total), tipo, taxa});

  if (ValorDescontoAcrescimo > 0) {
    const double valor =
        TipoDescontoAcrescimo == "%" ? ArredondarECF(ValorDescontoAcrescimo / 100 * total, 2) : ValorDescontoAcrescimo;
    Envia(DescontoAcrescimo == "D" ? "31" : "33", {"0", ncr::NumeroTexto(valor)});
  }
}

void TVozuECFNCR::SubtotalizaCupom(double DescontoAcrescimo, const std::string&) {
  if (DescontoAcrescimo < 0)
    Envia("38", {ncr::NumeroTexto(-DescontoAcrescimo)});
  else if (DescontoAcrescimo > 0)
    Envia("40", {ncr::NumeroTexto(DescontoAcrescimo)});
  Envia("36");
}

void TVozuECFNCR::EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao, bool,
                                  int32_t) {
  Envia("42", {CodFormaPagto, "1", ncr::NumeroTexto(Valor), Observacao});
}

void TVozuECFNCR::FechaCupom(const std::string& Observacao, int32_t) {
  if (!Consumidor().GetEnviado()) {
    const std::string& end = Consumidor().Endereco;
    Envia("207", {Consumidor().Documento.substr(0, 20), Consumidor().Nome.substr(0, 30), end.substr(0, 40),
                  end.size() > 40 ? end.substr(40, 39) : ""});
  }
  if (!Vazio(Observacao)) {
    // One command, with the footer's first two lines.
    const std::vector<std::string> l = Linhas(Observacao, 42);
    NCRComando.SetComando("233");
    for (size_t i = 0; i < l.size() && i < 2; ++i) NCRComando.AddParam(l[i]);
    EnviaComando("");
  }
  Envia("22");
}

std::string TVozuECFNCR::BuscaSequenciaVinculado(const std::string& ACodFormaPagto) {
  Envia("224");
  const int64_t n = ncr::Numero(NCRResposta.Campo(ACodFormaPagto.empty() ? 0 : 2));
  for (int64_t i = 1; i <= n; ++i) {
    Envia("225", {std::to_string(i)});
    if (!ACodFormaPagto.empty()) {
      if (NCRResposta.Campo(3) == ACodFormaPagto) return NCRResposta.Campo(0);
    } else if (NCRResposta.Campo(2) == "2") {
      return NCRResposta.Campo(0);
    }
  }
  return "";
}

void TVozuECFNCR::CancelaCupom(int32_t) {
  Envia("68");
  if (NCRResposta.Campo(0) == "0") throw EVozuECFErro("Não existe documento para ser cancelado.");
  const std::string s = BuscaSequenciaVinculado();
  if (!s.empty()) {
    Envia("211", {s, "1", "0"});
    Envia("22");
  }
  Envia("37");
}

void TVozuECFNCR::CancelaItemVendido(int32_t NumItem) { Envia("35", {std::to_string(NumItem)}); }

// ---------------------------------------------------------------- non-fiscal receipt

void TVozuECFNCR::NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                                    const std::string& Obs, int32_t) {
  EcfOwner& ecf = DonoObrigatorio();
  ecf.AbreNaoFiscal("", "", "");
  try {
    ecf.RegistraItemNaoFiscal(CodCNF, Valor, "");
    try {
      ecf.SubtotalizaNaoFiscal(0, "");
      ecf.EfetuaPagamentoNaoFiscal(CodFormaPagto, Valor, "", false);
    } catch (...) {
    }
    ecf.FechaNaoFiscal(Obs, 0);
  } catch (...) {
    try {
      ecf.CancelaNaoFiscal();
    } catch (...) {
    }
    throw;
  }
}

void TVozuECFNCR::AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string&, const std::string&) {
  if (!Trim(CPF_CNPJ).empty()) Consumidor().AtribuiConsumidor(CPF_CNPJ, "", "");
  Envia("21", {"07"});
}

void TVozuECFNCR::RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string&) {
  Envia("201", {CodCNF, "", ncr::NumeroTexto(Valor)});
}

void TVozuECFNCR::SubtotalizaNaoFiscal(double DescontoAcrescimo, const std::string&) {
  SubtotalizaCupom(DescontoAcrescimo, "");
}

void TVozuECFNCR::EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor,
                                           const std::string& Observacao, bool ImprimeVinculado) {
  EfetuaPagamento(CodFormaPagto, Valor, Observacao, ImprimeVinculado);
}

void TVozuECFNCR::FechaNaoFiscal(const std::string& Observacao, int32_t) { FechaCupom(Observacao, 0); }

void TVozuECFNCR::CancelaNaoFiscal() { CancelaCupom(); }

// ---------------------------------------------------------------- reports

void TVozuECFNCR::AbreCupomVinculado(const std::string&, const std::string& CodFormaPagto, const std::string&,
                                     double) {
  const std::string s = BuscaSequenciaVinculado(CodFormaPagto);
  if (s.empty()) throw EVozuECFErro("Não registrado nenhum pagamento para comprovante vinculado.");
  Envia("210", {s, "1", "0"});
}

void TVozuECFNCR::LinhaCupomVinculado(const std::string& Linha) { LinhaRelatorioGerencial(Linha, 0); }

void TVozuECFNCR::AbreRelatorioGerencial(int32_t) { Envia("28", {"1"}); }

void TVozuECFNCR::LinhaRelatorioGerencial(const std::string& Linha, int32_t) {
  for (const auto& l : Linhas(Linha, Colunas)) Envia("204", {l});
}

void TVozuECFNCR::FechaRelatorio() {
  try {
    FechaCupom("", 0);
  } catch (const EVozuECFSemResposta& e) {
    if (!ncr::EhRepouso(e)) throw;
  }
}

void TVozuECFNCR::PulaLinhas(int32_t NumLinhas) {
  Envia("205", {std::to_string(NumLinhas == 0 ? LinhasEntreCupons : NumLinhas)});
}

void TVozuECFNCR::LeituraX() {
  Envia(Estado() == TVozuECFEstado::estRequerX ? "18" : "19", {}, TempoInicioMsg + 2);
}

void TVozuECFNCR::ReducaoZ(TDateTime) { Envia("17", {"0", "0"}, TempoInicioMsg + 2); }

void TVozuECFNCR::AbreGaveta() { Envia("206"); }

void TVozuECFNCR::MudaHorarioVerao() { MudaHorarioVerao(!GetHorarioVerao()); }

void TVozuECFNCR::MudaHorarioVerao(bool EHorarioVerao) { Envia("11", {EHorarioVerao ? "1" : "0"}); }

void TVozuECFNCR::CorrigeEstadoErro(bool ReducaoZ) {
  // The generic recovery gives up with an error on a state it cannot
  // mend; the printer's own command is still tried before that error
  // reaches the caller.
  auto comando20 = [this] {
    try {
      if (GetEstado() != TVozuECFEstado::estLivre) {
        Envia("20");
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
      }
    } catch (...) {
    }
  };
  try {
    TVozuECFClass::CorrigeEstadoErro(ReducaoZ);
  } catch (const EVozuECFErro&) {
    comando20();
    bool livre = false;
    try {
      livre = GetEstado() == TVozuECFEstado::estLivre;
    } catch (...) {
    }
    if (!livre) throw;
    return;
  }
  comando20();
}

void TVozuECFNCR::LeituraMemoriaFiscal(TDateTime DataInicial, TDateTime DataFinal, bool Simplificada) {
  Envia(Simplificada ? "23" : "25", {DDMMAA(DataInicial), DDMMAA(DataFinal)});
}

void TVozuECFNCR::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) {
  Envia(Simplificada ? "24" : "26", {std::to_string(ReducaoInicial), std::to_string(ReducaoFinal)});
}

// ---------------------------------------------------------------- cheque and CMC-7

void TVozuECFNCR::ImprimeCheque(const std::string&, double Valor, const std::string& Favorecido,
                                const std::string& Cidade, TDateTime, const std::string& Observacao) {
  if (!fPossuiCheque) return;
  Envia("232", {ncr::NumeroTexto(Valor), Favorecido.substr(0, 40), Cidade.substr(0, 30), Observacao});
}

std::string TVozuECFNCR::LeituraCMC7() {
  if (!fPossuiCMC7) return "";
  Envia("216", {"0", ""});
  // The code line is the whole data of the answer, empty when none came.
  return NCRResposta.Dados();
}

}  // namespace vero::fiscal_printer
