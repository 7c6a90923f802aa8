// The Schalter driver's printing operations: the fiscal receipt, the
// non-fiscal and linked receipts, reports, readings, drawer and clock.

#include <chrono>
#include <cmath>
#include <thread>

#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/drivers/VozuECFSchalter.h"
#include "fiscal_printer/drivers/VozuECFSchalterInterno.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace schalter;
using vero::foundation::PadLeft;
using vero::foundation::PadRight;

namespace {

void Pausa(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::string DDMMAA(TDateTime d) { return FormatDateTime("ddmmyy", d); }

// Restores the device's time-out however the block ends.
struct TTimeOutGuardado {
  TVozuECFClass& d;
  int32_t antes;
  explicit TTimeOutGuardado(TVozuECFClass& AD) : d(AD), antes(AD.TimeOut()) {}
  ~TTimeOutGuardado() { d.SetTimeOut(antes); }
};

}  // namespace

std::string TVozuECFSchalter::OperadorCampo() const { return PadRight(Operador, 8); }

std::string TVozuECFSchalter::CmdDocumento(const std::string& ADocumento) {
  if (ADocumento.empty()) return "";
  if (ADocumento.size() > 11) return "\x05  " + PadRight(ADocumento, 18) + std::string(11, ' ');
  return "\x05  " + std::string(18, ' ') + PadRight(ADocumento, 11);
}

// ---------------------------------------------------------------- fiscal receipt

void TVozuECFSchalter::AbreCupom() {
  UltimaMsgPoucoPapel = 0;
  auto& c = Consumidor();
  const std::string doc = Trim(c.Documento);
  Comando("\x01\x92", 1, 10, true);
  fTotalPago = 0;
  fEmPagamento = false;
  if (FirmwareNovo()) {
    const std::string cmd = CmdDocumento(doc);
    if (!cmd.empty()) {
      TTimeOutGuardado guarda(*this);
      const int32_t limite = guarda.antes;
      SetTimeOut(1);
      try {
        Comando(cmd, 1, 1);
      } catch (const std::exception& e) {
        // Wait for the printer to answer again, but no longer than the
        // configured time-out: a printer gone silent must not hang the caller.
        const std::string ultimo = e.what();
        const auto fim = TVozuECFRelogio::now() + std::chrono::seconds(std::max(limite, 1));
        for (;;) {
          try {
            const std::string coo = Trim(GetNumCupom());
            if (!coo.empty() && GetEstado() != TVozuECFEstado::estDesconhecido) break;
          } catch (const std::exception&) {
            Pausa(200);
          }
          if (TVozuECFRelogio::now() >= fim)
            throw EVozuECFTimeOut("Impressora " + ModeloStr + " não está respondendo\n\n" + ultimo);
        }
      }
    }
    c.SetEnviado(!doc.empty() && Trim(c.Nome).empty() && Trim(c.Endereco).empty());
  } else if (VersaoNumero() > 2.04 + 1e-9) {
    Comando("n" + PadRight("Item  Codigo      Descricao", Colunas));
    Comando("n" + PadRight("                    Qtd            Preco", Colunas));
  }
  fDadosLeituraXCache.clear();
}

void TVozuECFSchalter::VendeItem(const std::string& Codigo, const std::string& Descricao,
                                 const std::string& AliquotaECF, double Qtd, double ValorUnitario,
                                 double ValorDescontoAcrescimo, const std::string& Unidade,
                                 const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                 int32_t) {
  if (Qtd > 99999) throw EVozuECFCMDInvalido("Quantidade deve ser inferior a 99999.");
  if (ValorDescontoAcrescimo > 0 && DescontoAcrescimo == "A")
    throw EVozuECFCMDInvalido("ECF " + ModeloStr + " não permite Acréscimo por Item");

  std::string cmd;
  if (FirmwareNovo()) {
    TFormatSettings fs = DefaultFormatSettings();
    fs.DecimalSeparator = ',';
    std::string q = FloatToStr(Qtd, fs);
    if (q.size() > 7) {
      const size_t p = q.find(',');
      const int casas = p == std::string::npos ? 0 : std::max<int>(0, 7 - static_cast<int>(p) - 1);
      const double f = std::pow(10.0, casas);
      q = FloatToStr(std::nearbyint(Qtd * f) / f, fs);
    }
    if (q.size() > 7) throw EVozuECFCMDInvalido("Quantidade " + q + " não cabe em 7 posições");
    q = PadLeft(q, 7, '0');
    const std::string precoTxt = FloatToStr(ValorUnitario, fs);
    const size_t p = precoTxt.find(',');
    const int decimais = p == std::string::npos || precoTxt.size() - p - 1 <= 2 ? 2 : 3;
    const int64_t preco = static_cast<int64_t>(std::nearbyint(ValorUnitario * std::pow(10.0, decimais)));
    cmd = "\xD0" + std::string(4, ' ') + PadRight(Codigo, 13) + " " + PadRight(Descricao, 62) + q + "x" +
          PadRight(Unidade, 2) + std::string(9, ' ') + static_cast<char>('0' + decimais) + Digitos(preco, 9) +
          AliquotaECF;
  } else {
    TFormatSettings fs = DefaultFormatSettings();
    fs.DecimalSeparator = ',';
    fs.ThousandSeparator = '.';
    const std::string q = PadLeft(FormatFloat("##,##0.00", Qtd, fs), 9);
    const std::string pr = PadLeft(FormatFloat("###,##0.00", ValorUnitario, fs), 10);
    if (q.size() > 9 || pr.size() > 10) throw EVozuECFCMDInvalido("Quantidade ou preço não cabe no campo");
    cmd = "\xD6" + PadRight(Codigo, 10) + PadRight(Descricao, 48) + q + pr + Digitos(Centavos(Qtd * ValorUnitario), 10) +
          AliquotaECF;
  }
  std::string desconto;
  if (ValorDescontoAcrescimo > 0) {
    const int64_t v = TipoDescontoAcrescimo == "%"
                          ? static_cast<int64_t>(std::nearbyint(ValorUnitario * Qtd * ValorDescontoAcrescimo))
                          : Centavos(ValorDescontoAcrescimo);
    desconto = std::string("\xD3\x03\x20\x00", 4) + std::string(65, ' ') + Digitos(v, 9);
  }
  Comando(cmd);
  fTotalPago = 0;
  fEmPagamento = false;
  fDadosLeituraXCache.clear();
  if (!desconto.empty()) Comando(desconto);
}

void TVozuECFSchalter::CancelaItemVendido(int32_t NumItem) {
  Comando("\xD4" + Digitos(NumItem, 4) + std::string(30, ' '));
  fDadosLeituraXCache.clear();
}

void TVozuECFSchalter::SubtotalizaCupom(double DescontoAcrescimo, const std::string&) {
  std::string ajuste;
  if (DescontoAcrescimo < 0)
    ajuste = std::string("\xD9\x00\x00", 3) + PadRight("Desconto:", 25) + Digitos(Centavos(-DescontoAcrescimo), 10);
  else if (DescontoAcrescimo > 0)
    ajuste = std::string("\xD9\x01\x00", 3) + PadRight("Acrescimo:", 25) + Digitos(Centavos(DescontoAcrescimo), 10);
  Comando("\xD1 ", 1, 0, true);
  if (!ajuste.empty()) Comando(ajuste, 1, 0, true);
  fTotalPago = 0;
  fDadosLeituraXCache.clear();
  fEmPagamento = true;
}

void TVozuECFSchalter::EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                                       bool, int32_t) {
  const bool novo = FirmwareNovo();
  const std::string obs = Observacao.substr(0, novo ? 48 : 10);
  const std::string valor = Digitos(Centavos(Valor), 10);
  std::string cmd;
  if (novo) {
    const std::string codigo = PadLeft(Trim(CodFormaPagto), 2, '0');
    if (codigo.size() != 2) throw EVozuECFCMDInvalido("Forma de Pagamento: " + CodFormaPagto + " inválida");
    cmd = std::string("\xD5\x00", 2) + static_cast<char>(obs.empty() ? 0 : 1) + std::string(1, '\0') +
          std::string(10, ' ') + codigo + valor;
  } else {
    cmd = std::string("\xD5\x00\x00\x00", 4) + std::string(12, ' ') + valor;
  }
  Comando(cmd, 1, 5, true);
  fTotalPago += Valor;
  fEmPagamento = true;
  fDadosLeituraXCache.clear();
  if (novo && !obs.empty()) Comando("n" + PadRight(obs, Colunas), 1, 0, true);
}

void TVozuECFSchalter::FechaCupom(const std::string& Observacao, int32_t) {
  const std::string obs = vero::foundation::AjustaLinhas(Observacao, Colunas, 8);
  if (!Trim(obs).empty()) ImprimirLinhaALinha(obs, "n");
  Comando("\x06  " + OperadorCampo(), 1, 10, true);
  fTotalPago = 0;
  fEmPagamento = false;
  fDadosLeituraXCache.clear();
  PulaLinhas(0);
}

void TVozuECFSchalter::CancelaCupom(int32_t) {
  const TVozuECFEstado e = GetEstado();
  if (e == TVozuECFEstado::estVenda) {
    Comando("\x07  " + OperadorCampo() + "    ", 1, 15, true);
  } else {
    if (e == TVozuECFEstado::estPagamento) {
      const double sub = GetSubTotal();
      const double pago = GetTotalPago();
      if (sub > 0 && pago < sub) {
        try {
          TVozuECFFormaPagamento* f = AchaFPGDescricao("DINHEIRO");
          if (!f && FormasPagamento().Count() > 0) f = FormasPagamento()[0];
          if (f) EfetuaPagamento(f->Indice, sub - pago, "CUPOM SERA CANCELADO");
        } catch (const std::exception&) {
        }
      }
      Comando("\x06  " + OperadorCampo(), 1, 15, true);
    }
    Comando("\xC7  " + OperadorCampo(), 1, 15, true);
  }
  fDadosLeituraXCache.clear();
  fEmPagamento = false;
  fTotalPago = 0;
  PulaLinhas(0);
  FechaRelatorio();
}

// ---------------------------------------------------------------- non-fiscal receipt

void TVozuECFSchalter::AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string&, const std::string&) {
  UltimaMsgPoucoPapel = 0;
  Comando("\x01\x92", 1, 10, true);
  Comando("\xDD ", 1, 5, true);
  const std::string doc = Trim(CPF_CNPJ);
  if (!doc.empty()) {
    fTotalPago = 0;
    fEmPagamento = false;
    Comando(CmdDocumento(doc), 1, 5, true);
  }
  fDadosLeituraXCache.clear();
}

void TVozuECFSchalter::RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs) {
  const std::string indice = PadLeft(Trim(CodCNF), 2, '0');
  if (indice.size() != 2) throw EVozuECFCMDInvalido("Comprovante não fiscal: " + CodCNF + " inválido");
  Comando("\xD6" + PadRight(Obs, 78) + Digitos(Centavos(Valor), 9) + indice, 1, 5, true);
  fDadosLeituraXCache.clear();
}

void TVozuECFSchalter::SubtotalizaNaoFiscal(double, const std::string&) {}

// ---------------------------------------------------------------- reports and linked receipts

void TVozuECFSchalter::AbreRelatorioGerencial(int32_t) {
  Comando("\x10" + OperadorCampo(), 1, 35, true);
  fDadosLeituraXCache.clear();
}

void TVozuECFSchalter::LinhaRelatorioGerencial(const std::string& Linha, int32_t) { ImprimirLinhaALinha(Linha, "n"); }
void TVozuECFSchalter::LinhaCupomVinculado(const std::string& Linha) { LinhaRelatorioGerencial(Linha); }

void TVozuECFSchalter::AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                                          const std::string& CodComprovanteNaoFiscal, double Valor) {
  TVozuECFFormaPagamento* fpg = AchaFPGIndice(CodFormaPagto);
  if (!fpg) throw EVozuECFErro("Forma de Pagamento: " + CodFormaPagto + " não foi cadastrada.");
  TVozuECFComprovanteNaoFiscal* cnf = nullptr;
  if (!Trim(CodComprovanteNaoFiscal).empty()) {
    cnf = AchaCNFIndice(CodComprovanteNaoFiscal);
    if (!cnf) throw EVozuECFErro("Comprovante NÃO Fiscal: " + CodComprovanteNaoFiscal + " não cadastrado.");
  } else {
    cnf = AchaCNFFormaPagamento(fpg->Indice);
    if (!cnf)
      throw EVozuECFErro("Não existe nenhum Comprovante NÃO Fiscal  associado a Forma de Pagamento: " + fpg->Indice);
  }
  if (!cnf->PermiteVinculado)
    throw EVozuECFErro("O Comprovante não Fiscal: " + cnf->Descricao + " não permite Cupom NÃO Fiscal Vinculado");
  const std::string coo = vero::foundation::Poem_Zeros(Trim(COO), 6);
  if (coo.size() != 6) throw EVozuECFCMDInvalido("COO " + COO + " não cabe em 6 dígitos");
  const std::string valor = Digitos(Centavos(Valor), 9);
  Comando("\x01\x92", 1, 10, true);
  Comando("\xDE" + coo + cnf->Indice + valor, 1, 10);
  fDadosLeituraXCache.clear();
}

void TVozuECFSchalter::FechaRelatorio() {
  const std::string st = Comando(std::string("\xDF  "), 8, 0, true);
  const char letra = Campo(st, 6, 1, ModeloStr)[0];
  if (letra == 'Z' || letra == 'z' || letra == '|') {
    Comando("\x06  " + OperadorCampo(), 1, 10);
    PulaLinhas(0);
  }
  fDadosLeituraXCache.clear();
}

void TVozuECFSchalter::PulaLinhas(int32_t NumLinhas) {
  if (NumLinhas == 0) NumLinhas = LinhasEntreCupons;
  Comando("\xEC" "1" + Digitos(std::max(NumLinhas, 0), 2));
}

void TVozuECFSchalter::CancelaVinculadoPendente() {
  if (!FirmwareNovo()) return;
  TStringList texto;
  texto.Add("** CANCELANDO VINCULO PENDENTE **");
  for (int slot = 0; slot < 30; ++slot) {
    const std::string r = Comando("\xE7" + Digitos(slot, 2), 67);
    if (Campo(r, 4, 1, ModeloStr) != "S") continue;
    const std::string indice = Campo(r, 5, 2, ModeloStr);
    const std::string coo = Campo(r, 50, 6, ModeloStr);
    double valor = Valor(Campo(r, 8, 20, ModeloStr));
    if (valor == 0) valor = Valor(Campo(r, 29, 20, ModeloStr));
    ImprimeCupomVinculado(coo, indice, "", valor, texto, 1);
    CancelaCupom();
  }
  fDadosLeituraXCache.clear();
}

void TVozuECFSchalter::CorrigeEstadoErro(bool AReducaoZ) {
  try {
    CancelaVinculadoPendente();
  } catch (const std::exception&) {
  }
  TVozuECFClass::CorrigeEstadoErro(AReducaoZ);
}

// ---------------------------------------------------------------- readings

void TVozuECFSchalter::LeituraX() {
  Comando("\x14" + OperadorCampo(), 1, 35, true);
  PulaLinhas(0);
}

void TVozuECFSchalter::LeituraXSerial(TStringList& Linhas) {
  Linhas.Clear();
  Linhas.SetText(GetDadosLeituraX());
}

void TVozuECFSchalter::ReducaoZ(TDateTime) {
  Comando("\x13" + OperadorCampo(), 1, 45, true);
  PulaLinhas(0);
  fDadosLeituraXCache.clear();
  CancelaVinculadoPendente();
}

void TVozuECFSchalter::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool) {
  Comando("\x15\x02" + std::string(12, '0') + Digitos(ReducaoInicial, 4) + Digitos(ReducaoFinal, 4), 1,
          std::max(ReducaoFinal - ReducaoInicial, 0) + 40, true);
}

void TVozuECFSchalter::LeituraMemoriaFiscal(TDateTime DataInicial, TDateTime DataFinal, bool) {
  const int dias = static_cast<int>(std::max(std::floor(DataFinal) - std::floor(DataInicial), 0.0));
  Comando("\x15\x01" + DDMMAA(DataInicial) + DDMMAA(DataFinal) + std::string(8, '0'), 1, dias + 40, true);
}

namespace {
std::string ComCRLF(const std::string& r) {
  std::string s;
  for (char c : r) {
    if (c == '\n') s += '\r';
    s += c;
  }
  return s;
}
}  // namespace

void TVozuECFSchalter::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, TStringList& Linhas,
                                                  bool) {
  const std::string r = Comando("\x15\x04" + std::string(12, '0') + Digitos(ReducaoInicial, 4) +
                                    Digitos(ReducaoFinal, 4),
                                -1, std::max(ReducaoFinal - ReducaoInicial, 0) + 60);
  Linhas.Clear();
  Linhas.SetText(ComCRLF(r));
}

void TVozuECFSchalter::LeituraMemoriaFiscalSerial(TDateTime DataInicial, TDateTime DataFinal, TStringList& Linhas,
                                                  bool) {
  const int dias = static_cast<int>(std::max(std::floor(DataFinal) - std::floor(DataInicial), 0.0));
  const std::string r = Comando("\x15\x03" + DDMMAA(DataInicial) + DDMMAA(DataFinal) + std::string(8, '0'), -1, dias + 60);
  Linhas.Clear();
  Linhas.SetText(ComCRLF(r));
}

// ---------------------------------------------------------------- drawer and clock

void TVozuECFSchalter::AbreGaveta() {
  Comando("\xFA  ", 1, 0, true);
  Pausa(100);
}

void TVozuECFSchalter::MudaHorarioVerao() { MudaHorarioVerao(true); }

void TVozuECFSchalter::MudaHorarioVerao(bool) {
  const TDateTime agora = Now();
  Comando("\x16" + FormatDateTime("ss", agora) + FormatDateTime("nn", agora) + FormatDateTime("hh", agora) + " " +
          DDMMAA(agora));
}

}  // namespace vero::fiscal_printer
