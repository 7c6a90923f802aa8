// The Bematech driver's printing operations: the fiscal receipt, the
// non-fiscal receipt, linked receipts, reports, readings and switches.

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "fiscal_printer/drivers/VozuECFBematech.h"
#include "fiscal_printer/drivers/VozuECFBematechInterno.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace bematech;
using vero::foundation::PadLeft;
using vero::foundation::PadRight;

namespace {

void Pausa(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::string Sinal(double v) { return v < 0 ? "d" : "a"; }

int32_t Versao(TVozuECFBematech& d) { return StrToIntDef(Trim(d.GetNumVersao()), 0); }

}  // namespace

void TVozuECFBematech::EnviaEAguarda(const std::string& cmd, int32_t ATimeOut) {
  AguardaImpressao = true;
  EnviaComando(cmd, ATimeOut);
}

// ---------------------------------------------------------------- fiscal receipt

void TVozuECFBematech::AbreCupom() {
  auto& c = Consumidor();
  const std::string doc = Trim(c.Documento);
  std::string cmd(1, '\0');
  if (!doc.empty()) {
    cmd += PadRight(doc, 29);
    if (fProtocoloEstendido && !Trim(c.Nome).empty()) {
      cmd += PadRight(c.Nome, 30);
      if (!Trim(c.Endereco).empty()) cmd += PadRight(c.Endereco, 80);
    }
  }
  EnviaEAguarda(cmd, 10);
  if (!doc.empty()) c.SetEnviado(true);
  fTotalPago = 0;
  UltimaMsgPoucoPapel = 0;
}

void TVozuECFBematech::AbreBilhetePassagem(const std::string& Origem, const std::string& Destino,
                                           const std::string& Linha, const std::string& Agencia, TDateTime DataHora,
                                           const std::string& Poltrona, const std::string& Plataforma,
                                           TVozuECFTipoBilhete Tipo, const std::string& UFDestino,
                                           const std::string& PassageiroRG, const std::string& PassageiroNome,
                                           const std::string& PassageiroEnd) {
  const int tipo = static_cast<int>(Tipo);
  if (tipo < 0 || tipo > 8) throw EVozuECFErro("Tipo de Bilhete de passagem desconhecido!");
  const std::string cmd = "%011" + PadRight(Origem, 40) + PadRight(Destino, 40) + PadRight(Linha, 40) +
                          std::string(80, ' ') + PadRight(Agencia, 40) + FormatDateTime("ddmmyy", DataHora) +
                          FormatDateTime("hhnnss", DataHora) + PadRight(Poltrona, 2) + PadRight(Plataforma, 3) +
                          static_cast<char>('0' + tipo) + PadRight(UFDestino, 2) + PadRight(PassageiroRG, 29) +
                          PadRight(PassageiroNome, 30) + PadRight(PassageiroEnd, 80);
  EnviaEAguarda(cmd, 10);
  Consumidor().SetEnviado(false);
  fTotalPago = 0;
  UltimaMsgPoucoPapel = 0;
}

void TVozuECFBematech::VendeItem(const std::string& Codigo, const std::string& Descricao,
                                 const std::string& AliquotaECF, double Qtd, double ValorUnitario,
                                 double ValorDescontoAcrescimo, const std::string& Unidade,
                                 const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                 int32_t CodDepartamento) {
  if (Qtd > 9999) throw EVozuECFCMDInvalido("Quantidade deve ser inferior a 9999.");
  const std::string descricao = Trim(Descricao);
  const std::string unidade = PadRight(Unidade, 2);
  const bool percentual = TipoDescontoAcrescimo == "%";
  const bool acrescimo = DescontoAcrescimo == "A";

  if (MFD && ArredondaItemMFD) {
    std::string desc = std::string("0000") + '\0';
    std::string acre = desc;
    if (ValorDescontoAcrescimo != 0) {
      const std::string v = (percentual ? Digitos(ValorDescontoAcrescimo, 4, 100)
                                        : Digitos(ValorDescontoAcrescimo, 8, 100)) + '\0';
      (acrescimo ? acre : desc) = v;
    }
    const std::string cmd = ">I" + PadRight(Codigo, 14) + AliquotaECF + unidade + Digitos(Qtd, 7, 1000) +
                            Digitos(ValorUnitario, 8, 1000) + desc + acre + descricao + '\0';
    try {
      EnviaComando(cmd);
    } catch (const EVozuECFSemResposta&) {
      if (!BitLigado(fST1, 2)) throw;
      ArredondaItemMFD = false;
      VendeItem(Codigo, Descricao, AliquotaECF, Qtd, ValorUnitario, ValorDescontoAcrescimo, Unidade,
                TipoDescontoAcrescimo, DescontoAcrescimo, CodDepartamento);
      return;
    }
  } else if (fProtocoloEstendido || (acrescimo && ValorDescontoAcrescimo > 0)) {
    ArredondaItemMFD = false;
    const std::string codigo = Trim(Codigo);
    std::string valor;
    if (percentual) {
      const double bruto = ValorUnitario * Qtd;
      const double total = GetArredonda() ? vero::foundation::ArredondarABNT(bruto, -2, 0.00001) : Arred(bruto, 2);
      valor = Digitos(static_cast<double>(vero::foundation::ArredondarPrecisao(total * ValorDescontoAcrescimo)), 10, 1);
    } else {
      valor = Digitos(ValorDescontoAcrescimo, 10, 100);
    }
    const std::string zeros(10, '0');
    const std::string cmd = "?" + AliquotaECF + Digitos(ValorUnitario, 9, 1000) + Digitos(Qtd, 7, 1000) +
                            (acrescimo ? zeros : valor) + (acrescimo ? valor : zeros) + "01" + std::string(20, '0') +
                            unidade + codigo + '\0' + descricao.substr(0, 200) + '\0';
    EnviaComando(cmd);
  } else {
    ArredondaItemMFD = false;
    const std::string codigo = PadRight(Codigo, 13);
    const std::string qtd = Qtd == std::floor(Qtd) ? Digitos(Qtd, 4, 1) : Digitos(Qtd, 7, 1000);
    const bool duasCasas = std::fabs(ValorUnitario * 100 - std::nearbyint(ValorUnitario * 100)) < 1e-6;
    const std::string preco = duasCasas ? Digitos(ValorUnitario, 8, 100) : Digitos(ValorUnitario, 8, 1000);
    const char byteCmd = duasCasas ? 9 : 56;
    const std::string desconto =
        percentual ? Digitos(ValorDescontoAcrescimo, 4, 100) : Digitos(ValorDescontoAcrescimo, 8, 100);
    if (Versao(*this) >= 300) {
      if (!Trim(Unidade).empty()) EnviaComando(">3" + unidade);
      if (DescricaoGrande && descricao.size() > 29) EnviaComando(">4" + descricao.substr(0, 200));
    }
    EnviaComando(std::string(1, byteCmd) + codigo + PadRight(descricao, 29) + AliquotaECF + qtd + preco + desconto);
  }
  fTotalPago = 0;
  fTotalizadoresCache.clear();
}

void TVozuECFBematech::VendeItemEx(const std::vector<std::string>& Campos) {
  auto P = [&](int i) -> std::string { return i >= 1 && i <= static_cast<int>(Campos.size()) ? Campos[i - 1] : ""; };
  // Numbers with either decimal separator.
  auto N = [&](int i) {
    const std::string t = StringReplace(Trim(P(i)), ",", ".", rfReplaceAll);
    char* fim = nullptr;
    const double v = std::strtod(t.c_str(), &fim);
    return fim && *fim == '\0' ? v : 0.0;
  };
  auto I = [&](int i) { return StrToIntDef(Trim(P(i)), 0); };
  auto pr = [&](int i, int n) { return PadRight(P(i), n); };
  auto d100 = [&](int i, int n) { return Digitos(N(i), n, 100); };
  auto c1 = [&](int i) { return P(i).substr(0, 1); };
  if (N(4) > 9999) throw EVozuECFCMDInvalido("Quantidade deve ser inferior a 9999.");
  std::string cmd(1, '\x0A');
  cmd += pr(1, 14) + pr(11, 13) + pr(2, 120) + pr(3, 2) + pr(7, 2) + Digitos(N(4), 7, std::pow(10.0, I(12))) +
         Digitos(N(5), 8, std::pow(10.0, I(13))) + static_cast<char>(I(14)) + c1(8) + d100(6, 8) + pr(15, 8) +
         pr(16, 4) + pr(20, 2) + IntToStr(I(19)) + pr(23, 3) + d100(24, 8) + d100(25, 8) + pr(17, 80) + c1(9) +
         PadLeft(Trim(P(32)), 7, '0') + IntToStr(I(21)) + d100(22, 4) + IntToStr(I(33)) + d100(34, 4) + d100(35, 4) +
         d100(36, 15) + d100(37, 4) + d100(38, 15) + d100(39, 15) + Digitos(N(40), 2, 1) + d100(26, 4) +
         d100(27, 15) + d100(18, 8) + pr(41, 2) + d100(42, 15) + d100(43, 4) + d100(44, 15) + d100(45, 15) +
         d100(46, 15) + pr(47, 2) + d100(48, 15) + d100(49, 4) + d100(50, 15) + d100(51, 15) + d100(52, 15);
  EnviaComando(cmd);
  fTotalPago = 0;
  fTotalizadoresCache.clear();
  const std::string p53 = vero::foundation::OnlyNumber(P(53));
  if (!p53.empty())
    EnviaComando(">_C" + vero::foundation::IntToStrZero(GetNumUltimoItem(), 3) + PadLeft(p53, 7, '0'));
}

void TVozuECFBematech::DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo,
                                                     const std::string& DescontoAcrescimo,
                                                     const std::string& TipoDescontoAcrescimo, int32_t NumItem) {
  if (!fProtocoloEstendido) ErroNaoImplementado("DescontoAcrescimoItemAnterior");
  const std::string valor = TipoDescontoAcrescimo == "%" ? Digitos(ValorDescontoAcrescimo, 4, 100)
                                                         : Digitos(ValorDescontoAcrescimo, 8, 100);
  // Item 0 is the caller's "the last one"; the printer wants a real number.
  const int32_t item = NumItem > 0 ? NumItem : GetNumUltimoItem();
  EnviaComando("]" + std::string(DescontoAcrescimo == "A" ? "A" : "D") + Digitos(item, 3, 1) + valor);
}

void TVozuECFBematech::CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto) {
  if (!fProtocoloEstendido) ErroNaoImplementado("CancelaDescontoAcrescimoItem");
  EnviaComando("r" + std::string(TipoAcrescimoDesconto == "A" ? "A" : "D") + Digitos(NumItem, 3, 1));
}

void TVozuECFBematech::CancelaItemVendido(int32_t NumItem) { EnviaComando("\x1F" + Digitos(NumItem, 4, 1)); }

void TVozuECFBematech::SubtotalizaCupom(double DescontoAcrescimo, const std::string&) {
  EnviaComando("\x20" + Sinal(DescontoAcrescimo) + Digitos(std::fabs(DescontoAcrescimo), 14, 100));
  fTotalPago = 0;
  fTotalizadoresCache.clear();
}

void TVozuECFBematech::EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                                       bool, int32_t) {
  EnviaComando("H" + CodFormaPagto + Digitos(Valor, 14, 100) + Observacao.substr(0, 80));
  fTotalPago += Arred(Valor, 2);
}

void TVozuECFBematech::FechaCupom(const std::string& Observacao, int32_t) {
  auto& c = Consumidor();
  std::string texto;
  if (!c.GetEnviado() && !c.Documento.empty()) {
    texto += "CNPJ/CPF: " + c.Documento + "\n";
    if (!c.Nome.empty()) texto += "Nome: " + c.Nome + "\n";
    if (!c.Nome.empty() && !c.Endereco.empty()) texto += "Endereco: " + c.Endereco + "\n";
  }
  texto += Observacao;
  if (!Operador.empty()) {
    if (!texto.empty()) texto += "\n";
    texto += "Operador: " + Operador;
  }
  if (texto.empty() || texto.back() != '\n') texto += "\n";
  EnviaEAguarda("\x22" + texto.substr(0, 492), 15);
  fTotalPago = 0;
}

void TVozuECFBematech::CancelaCupom(int32_t) {
  uint8_t b = ByteDoRegistrador(17);
  if (!BitLigado(b, 5)) {
    if (fProtocoloEstendido) {
      const uint8_t b2 = ByteDoRegistrador(65);
      if (BitLigado(b2, 6)) {
        try {
          EnviaEAguarda("f", 5);
        } catch (const std::exception&) {
        }
      }
    } else if (BitLigado(b, 0)) {
      // The printer cancels only a receipt that holds an item.
      VendeItem("00000", "CUPOM SERA CANCELADO", "NN", 1, 0.01, 0, "", "%", "D");
    }
  }
  EnviaEAguarda("\x0E", 15);
  fTotalPago = 0;
  fTotalizadoresCache.clear();
  if ((MFD && GetEstado() == TVozuECFEstado::estRelatorio) || !MFD) {
    try {
      FechaRelatorio();
    } catch (const std::exception&) {
    }
  }
}

// ---------------------------------------------------------------- non-fiscal receipt

void TVozuECFBematech::NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                                         const std::string& Obs, int32_t IndiceBMP) {
  if (fProtocoloEstendido) {
    TVozuECFClass::NaoFiscalCompleto(CodCNF, Valor, CodFormaPagto, Obs, IndiceBMP);
  } else {
    TVozuECFFormaPagamento* fpg = AchaFPGIndice(CodFormaPagto);
    if (!fpg) throw EVozuECFErro("Forma de pagamento: " + CodFormaPagto + " não encontrada");
    EnviaEAguarda("\x19" + CodCNF + Digitos(Valor, 14, 100) + PadRight(fpg->Descricao, 16), 13);
  }
  fTotalizadoresCache.clear();
}

void TVozuECFBematech::AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome,
                                     const std::string& Endereco) {
  fValorNaoFiscalPendente = 0;
  fCNFPendente.clear();
  fTotalizadoresCache.clear();
  if (!fProtocoloEstendido) return;
  std::string cmd = "M";
  const std::string doc = Trim(CPF_CNPJ);
  if (!doc.empty()) {
    cmd += PadRight(doc, 29);
    if (!Trim(Nome).empty()) {
      cmd += PadRight(Nome, 30);
      if (!Trim(Endereco).empty()) cmd += PadRight(Endereco, 80);
    }
  }
  EnviaEAguarda(cmd, 5);
}

void TVozuECFBematech::RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string&) {
  fTotalizadoresCache.clear();
  if (fProtocoloEstendido) {
    fValorNaoFiscalPendente = 0;
    fCNFPendente.clear();
    std::string cod = CodCNF;
    if (cod == "SA") cod = "29";
    if (cod == "SU") cod = "30";
    EnviaComando("N" + cod + Digitos(Valor, 14, 100));
    return;
  }
  if (!fCNFPendente.empty())
    throw EVozuECFErro("Essa versão de ECF apenas permite o registro de 1 Item não Fiscal");
  fCNFPendente = CodCNF;
  fValorNaoFiscalPendente = Valor;
}

void TVozuECFBematech::SubtotalizaNaoFiscal(double DescontoAcrescimo, const std::string&) {
  fTotalizadoresCache.clear();
  if (fProtocoloEstendido) {
    EnviaComando("O" + Sinal(DescontoAcrescimo) + Digitos(std::fabs(DescontoAcrescimo), 14, 100));
    return;
  }
  fValorNaoFiscalPendente += DescontoAcrescimo;
  if (fValorNaoFiscalPendente <= 0) fValorNaoFiscalPendente = 0;
}

void TVozuECFBematech::EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor,
                                                const std::string& Observacao, bool ImprimeVinculado) {
  fFPGPendente.clear();
  fTotalizadoresCache.clear();
  if (fProtocoloEstendido) {
    EfetuaPagamento(CodFormaPagto, Valor, Observacao, ImprimeVinculado);
    return;
  }
  fFPGPendente = CodFormaPagto;
}

void TVozuECFBematech::FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) {
  fTotalizadoresCache.clear();
  if (fProtocoloEstendido) {
    FechaCupom(Observacao, IndiceBMP);
    return;
  }
  if (!fFPGPendente.empty() && !fCNFPendente.empty() && fValorNaoFiscalPendente > 0)
    NaoFiscalCompleto(fCNFPendente, fValorNaoFiscalPendente, fFPGPendente, Observacao, IndiceBMP);
}

void TVozuECFBematech::CancelaNaoFiscal() {
  if (fProtocoloEstendido) EnviaComando("Q");
}

// ---------------------------------------------------------------- linked receipt and reports

void TVozuECFBematech::AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                                          const std::string&, double Valor) {
  TVozuECFFormaPagamento* fpg = AchaFPGIndice(CodFormaPagto);
  if (!fpg) throw EVozuECFErro("Forma de Pagamento: " + CodFormaPagto + " não foi cadastrada.");
  const std::string coo = vero::foundation::Poem_Zeros(Trim(COO), 6);
  const std::string desc = PadRight(CodificarPaginaDeCodigoECF(fpg->Descricao), 16);
  if (Valor > 0 && (fProtocoloEstendido || Versao(*this) >= 310)) {
    try {
      EnviaEAguarda("B" + desc + Digitos(Valor, 14, 100) + coo, 10);
      return;
    } catch (const EVozuECFSemResposta&) {
    }
  }
  EnviaEAguarda("B" + desc, 10);
}

void TVozuECFBematech::EnviaBlocos(const std::string& Linha, const std::string& Cmd, bool Relatorio) {
  std::string texto = vero::foundation::AjustaLinhas(Linha, Colunas);
  if (!Termica) {
    ImprimirLinhaALinha(texto, Cmd);
    return;
  }
  while (!texto.empty()) {
    size_t n = texto.size();
    if (n > 620) {
      const int p = vero::foundation::PosicaoUltima("\n", texto.substr(0, 620));
      n = p > 0 ? static_cast<size_t>(p) : 0;
      if (Relatorio && p <= 0) n = static_cast<size_t>(Colunas);
      if (n == 0) n = 620;
    }
    const std::string bloco = texto.substr(0, n);
    int32_t lfs = 0;
    for (char c : bloco)
      if (c == '\n') ++lfs;
    const int32_t t = lfs / 4;
    if (t > 3) AguardaImpressao = true;
    EnviaComando(Cmd + bloco, t);
    if (Relatorio && static_cast<int32_t>(n) == Colunas && bloco.back() != '\n' && n < texto.size() &&
        texto[n] == '\n')
      ++n;
    texto.erase(0, n);
  }
}

void TVozuECFBematech::AbreRelatorioGerencial(int32_t Indice) {
  if (MFD && Indice > 0) {
    if (!AchaRGIndice(vero::foundation::IntToStrZero(Indice, 2)))
      throw EVozuECFErro("Relatório Gerencial: " + IntToStr(Indice) + " não foi cadastrado.");
    EnviaEAguarda("S" + Digitos(Indice, 2, 1), 10);
  } else {
    EnviaEAguarda("\x14", 30);
  }
}

void TVozuECFBematech::LinhaRelatorioGerencial(const std::string& Linha, int32_t) { EnviaBlocos(Linha, "\x14", true); }
void TVozuECFBematech::LinhaCupomVinculado(const std::string& Linha) { EnviaBlocos(Linha, "C", false); }
void TVozuECFBematech::FechaRelatorio() { EnviaEAguarda("\x15", 10); }

void TVozuECFBematech::LeituraX() { EnviaEAguarda("\x06", MFD ? 20 : 40); }

void TVozuECFBematech::LeituraSerial(const std::string& cmd, int32_t ATimeOut, TStringList& Linhas) {
  Linhas.Clear();
  fBytesResp = -1;
  Linhas.SetText(EnviaComando(cmd, ATimeOut));
}

void TVozuECFBematech::LeituraXSerial(TStringList& Linhas) { LeituraSerial("E", 10, Linhas); }

void TVozuECFBematech::ReducaoZ(TDateTime DataHora) {
  std::string cmd = "\x05";
  if (DataHora != 0) cmd += FormatDateTime("ddmmyyhhnnss", DataHora);
  EnviaEAguarda(cmd, MFD ? 30 : 40);
}

void TVozuECFBematech::LeituraMemoriaFiscal(TDateTime DataInicial, TDateTime DataFinal, bool Simplificada) {
  const int32_t espera = static_cast<int32_t>(DaysBetween(DataFinal, DataInicial)) + 80;
  EnviaEAguarda("\x08" + FormatDateTime("ddmmyy", DataInicial) + FormatDateTime("ddmmyy", DataFinal) +
                    (Simplificada ? "i" : "I"),
                espera);
}

void TVozuECFBematech::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) {
  EnviaEAguarda("\x08" + Digitos(ReducaoInicial, 6, 1) + Digitos(ReducaoFinal, 6, 1) + (Simplificada ? "i" : "I"),
                ReducaoFinal - ReducaoInicial + 80);
}

void TVozuECFBematech::LeituraMemoriaFiscalSerial(TDateTime DataInicial, TDateTime DataFinal, TStringList& Linhas,
                                                  bool Simplificada) {
  const int32_t espera = static_cast<int32_t>(DaysBetween(DataFinal, DataInicial) * 0.5 + 30);
  LeituraSerial("\x08" + FormatDateTime("ddmmyy", DataInicial) + FormatDateTime("ddmmyy", DataFinal) +
                    (Simplificada ? "r" : "R"),
                espera, Linhas);
}

void TVozuECFBematech::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, TStringList& Linhas,
                                                  bool Simplificada) {
  const int32_t espera = static_cast<int32_t>((ReducaoFinal - ReducaoInicial) * 0.5 + 30);
  LeituraSerial("\x08" + Digitos(ReducaoInicial, 6, 1) + Digitos(ReducaoFinal, 6, 1) + (Simplificada ? "r" : "R"),
                espera, Linhas);
}

void TVozuECFBematech::LeituraMFDSerial(TDateTime DataInicial, TDateTime DataFinal, TStringList& Linhas,
                                        TVozuECFTipoDocumentoSet) {
  const int32_t espera = static_cast<int32_t>(DaysBetween(DataFinal, DataInicial) * 0.5 + 30);
  LeituraSerial(">ED" + FormatDateTime("ddmmyy", DataInicial) + FormatDateTime("ddmmyy", DataFinal), espera, Linhas);
}

void TVozuECFBematech::LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, TStringList& Linhas,
                                        TVozuECFTipoDocumentoSet) {
  LeituraSerial(">EC" + Digitos(COOInicial, 6, 1) + Digitos(COOFinal, 6, 1) + GetProp(),
                COOFinal * 2 - COOInicial * 2 + 30, Linhas);
}

// ---------------------------------------------------------------- printer commands

void TVozuECFBematech::AbreGaveta() {
  EnviaComando("\x16" "d");
  Pausa(100);
}

void TVozuECFBematech::CortaPapel(bool CorteParcial) {
  if (!MFD) {
    TVozuECFClass::CortaPapel(CorteParcial);
    return;
  }
  if (GetEstado() != TVozuECFEstado::estRelatorio) return;
  LinhaRelatorioGerencial(CorteParcial ? "\x1Bm" : "\x1Bw", 0);
  Pausa(100);
}

void TVozuECFBematech::ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido,
                                     const std::string& Cidade, TDateTime Data, const std::string& Observacao) {
  const std::string banco = vero::foundation::IntToStrZero(StrToInt(Trim(Banco)), 3);
  const auto* modelo = fModelosCheque->AcharModeloBanco(banco);
  if (!modelo) throw EVozuECFErro("Modelo de cheque do Banco: " + banco + " não encontrado");
  // The layout's numbers in the order the record declares them.
  const int32_t numeros[13] = {modelo->LinhaExtenso1,   modelo->LinhaExtenso2, modelo->LinhaCidade,
                               modelo->LinhaValor,      modelo->LinhaFavorecido, modelo->ColunaExtenso1,
                               modelo->ColunaExtenso2,  modelo->ColunaCidade,  modelo->ColunaMes,
                               modelo->ColunaValor,     modelo->ColunaDia,     modelo->ColunaFavorecido,
                               modelo->ColunaAno};
  static constexpr int kOrdem[13] = {10, 6, 7, 12, 8, 11, 9, 13, 4, 1, 2, 5, 3};
  std::string posicoes;
  for (int o : kOrdem) posicoes += static_cast<char>(numeros[o - 1]);
  EnviaComando("9" + Digitos(std::fabs(Valor), 14, 100) + PadRight(Favorecido, 45) + PadLeft(Trim(Cidade), 27) +
               FormatDateTime("ddmmyyyy", Data) + posicoes + Observacao.substr(0, 120));
}

void TVozuECFBematech::CancelaImpressaoCheque() { EnviaComando(">1"); }

void TVozuECFBematech::MudaHorarioVerao() { EnviaComando("\x12"); }

void TVozuECFBematech::MudaHorarioVerao(bool EHorarioVerao) {
  if (EHorarioVerao != GetHorarioVerao()) EnviaComando("\x12");
}

void TVozuECFBematech::MudaArredondamento(bool Arredondar) {
  EnviaComando(std::string("'") + static_cast<char>(Arredondar ? 1 : 0));
}

void TVozuECFBematech::CorrigeEstadoErro(bool ReducaoZ) {
  try {
    EnviaComando("F");
    Pausa(200);
  } catch (const std::exception&) {
  }
  TVozuECFClass::CorrigeEstadoErro(ReducaoZ);
  const TVozuECFEstado e = GetEstado();
  if (e == TVozuECFEstado::estVenda || e == TVozuECFEstado::estPagamento) {
    try {
      AbreCupom();
    } catch (const std::exception&) {
    }
    try {
      CancelaCupom();
    } catch (const std::exception&) {
    }
  }
}

void TVozuECFBematech::AjustaImpactoAgulhas(int32_t NivelForca) {
  if (fProtocoloEstendido || Versao(*this) < 310)
    throw EVozuECFErro("Comando para aumentar o impacto das agulhas não disponível neste modelo de ECF.");
  EnviaComando("\x7C" + IntToStr(std::clamp(NivelForca, 1, 3)));
}

void TVozuECFBematech::IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) {
  const std::string dados = PadRight(NomeVersao, 42) + PadRight(MD5, 42);
  EnviaComando(std::string("\x3E\x40") + dados);
  fPAFCache = dados;
}

std::string TVozuECFBematech::GetPAF() { return fPAFCache; }

}  // namespace vero::fiscal_printer
