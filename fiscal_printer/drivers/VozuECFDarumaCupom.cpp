// The Daruma driver's fiscal receipt and the reports that end the day.

#include <chrono>
#include <cmath>
#include <thread>

#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/drivers/VozuECFDarumaInterno.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace daruma;
using vero::foundation::PadRight;

namespace {

std::string Esc(char c) { return std::string(1, ESC) + c; }
std::string FsF(char c) { return std::string(1, FS) + "F" + c; }
std::string Corta(const std::string& s, size_t n) { return s.substr(0, n); }
std::string SemBrancosFinais(const std::string& s) {
  size_t j = s.size();
  while (j > 0 && s[j - 1] == ' ') --j;
  return s.substr(0, j);
}
// 1-based field of an answer; a short answer raises instead of reading past its end.
std::string Campo(const std::string& s, size_t APos, size_t ATam) {
  if (APos < 1 || APos - 1 + ATam > s.size())
    throw EVozuECFSemResposta("Resposta curta da impressora Daruma: \"" + s + "\"");
  return s.substr(APos - 1, ATam);
}

}  // namespace

// ---------------------------------------------------------------- fiscal receipt

void TVozuECFDaruma::AbreCupom() {
  fSubTotalCache = 0;
  fNumCupomCache.clear();
  fNumCCFCache.clear();
  fItensVendidos = 0;
  UltimaMsgPoucoPapel = 0;
  AguardaImpressao = true;
  if (MFD) {
    auto& c = Consumidor();
    const std::string r = EnviaComando(FsF('\xc8') + Corta(c.Documento, 20) + FF + Corta(c.Nome, 30) + FF +
                                       Corta(c.Endereco, 79) + FF);
    c.SetEnviado(true);
    Informacoes().Clear();
    fNumCupomCache = Trim(Campo(r, 10, 6));
    fNumCCFCache = Trim(Campo(r, 16, 6));
    Informacoes().AddCampo("COO", fNumCupomCache);
    Informacoes().AddCampo("CCF", fNumCCFCache);
    if (EhMach()) EnviaComando(std::string(1, FS) + "C" + '\xe2' + "1");
  } else {
    EnviaComando(Esc('\xc8'), 8);
  }
  ZeraDadosPagamento();
}

void TVozuECFDaruma::VendeItem(const std::string& Codigo, const std::string& Descricao,
                               const std::string& AliquotaECF, double Qtd, double ValorUnitario,
                               double ValorDescontoAcrescimo, const std::string& Unidade,
                               const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                               int32_t) {
  if (Qtd > 99999) throw EVozuECFCMDInvalido("Quantidade deve ser inferior a 99999.");
  const bool desconto = UpperCase(DescontoAcrescimo) != "A";
  const bool percentual = TipoDescontoAcrescimo != "$";
  if (MFD) {
    const std::string desc = SemBrancosFinais(Corta(Descricao, 233)) + FF;
    const std::string qtd = Digitos(Qtd, 7, std::pow(10.0, DecimaisQtd()));
    const std::string preco = Digitos(ValorUnitario, 8, std::pow(10.0, DecimaisPreco()));
    const std::string campos = AliquotaECF + qtd + preco + std::string(12, '0') + (DescricaoGrande ? "00" : "18") +
                               PadRight(Codigo, 14) + PadRight(Unidade, 3);
    std::string r;
    if ((ModeloDaruma() > 6 && ModeloDaruma() < 12) ||
        (ModeloDaruma() == 6 && StrToIntDef(VersaoFirmware(), -1) > 10000)) {
      r = EnviaComando(FsF('\xcf') + campos + (ArredondaItemMFD ? "A" : "T") + desc);
    } else {
      if (ArredondaItemMFD) {
        try {
          EnviaComando(std::string(1, FS) + "C" + '\xdb' + "A");
        } catch (const std::exception&) {
          ArredondaItemMFD = false;
        }
      }
      r = EnviaComando(FsF('\xc9') + campos + desc);
    }
    Informacoes().Clear();
    const std::string item = Campo(r, 10, 3);
    Informacoes().AddCampo("NumeroItem", item);
    Informacoes().AddCampo("ValorLiquido", Campo(r, 14, 11));
    fItensVendidos = static_cast<int32_t>(NumeroDeDigitos(item));
    if (ValorDescontoAcrescimo > 0)
      DescontoAcrescimoItemAnterior(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo,
                                    fItensVendidos);
  } else if (FS2000()) {
    ArredondaItemMFD = false;
    std::string campoDesc = std::string(10, '0');
    if (ValorDescontoAcrescimo > 0)
      campoDesc = percentual ? std::string(desconto ? "0" : "2") + "00000" + Digitos(ValorDescontoAcrescimo, 4, 100)
                             : std::string(desconto ? "1" : "3") + Digitos(ValorDescontoAcrescimo, 9, 100);
    EnviaComando(Esc('\xca') + AliquotaECF + PadRight(Codigo, 18) + campoDesc + Digitos(ValorUnitario, 10, 1000) +
                 Digitos(Qtd, 8, 1000) + PadRight(Unidade, 2) + SemBrancosFinais(Corta(Descricao, 200)) + FF);
  } else {
    ArredondaItemMFD = false;
    double pct = ValorDescontoAcrescimo;
    if (!percentual) {
      const double bruto = ValorUnitario * Qtd;
      pct = bruto > 0 ? ValorDescontoAcrescimo / bruto * 100 : 0;
    }
    const std::string campoDesc = std::string(desconto ? "0" : "1") + Digitos(pct, 4, 100);
    const bool fs315 = StrToIntDef(GetNumVersao(), 0) < 345;
    char byte;
    int largura;
    char marca = 0;
    std::string preco, codigo = PadRight(Codigo, 13), desc;
    const double qtd3 = Arred(Qtd, 3);
    if (fs315) {
      byte = '\xd7', largura = 5;
      desc = PadRight(Descricao, 30);
      preco = Digitos(ValorUnitario, 9, 100);
      codigo += "000";
    } else {
      desc = SemBrancosFinais(Corta(Descricao, 174)) + FF;
      if (std::fabs(qtd3 * 100 - std::round(qtd3 * 100)) > 1e-6) {
        byte = '\xdf', largura = 8;
        preco = Digitos(ValorUnitario, 10, 1000);
      } else {
        byte = '\xe1', largura = 6, marca = ',';
        preco = Digitos(ValorUnitario, 9, 1000);
        codigo += "000";
      }
    }
    std::string qtd;
    if (byte == '\xdf') {
      qtd = Digitos(qtd3, largura, 1000);
    } else {
      qtd = vero::foundation::FloatToString(Qtd, '.');
      if (static_cast<int>(qtd.size()) > largura) {
        const size_t ponto = qtd.find('.');
        const int decs = ponto == std::string::npos ? 0 : largura - static_cast<int>(ponto) - 1;
        qtd = vero::foundation::FloatToString(Arred(Qtd, std::max(decs, 0)), '.');
      }
      for (char& c : qtd)
        if (c == '.') c = marca ? marca : '.';
      if (!marca) {
        std::string d;
        for (char c : qtd)
          if (c != '.') d += c;
        qtd = d;
      }
      if (static_cast<int>(qtd.size()) > largura)
        throw EVozuECFCMDInvalido("Quantidade " + qtd + " não cabe em " + IntToStr(largura) + " posições");
      qtd = std::string(static_cast<size_t>(largura) - qtd.size(), '0') + qtd;
    }
    EnviaComando(Esc(byte) + AliquotaECF + codigo + campoDesc + preco + qtd + PadRight(Unidade, 2) + desc);
  }
  ZeraDadosPagamento();
}

void TVozuECFDaruma::DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                                   const std::string& TipoDescontoAcrescimo, int32_t NumItem) {
  if (!MFD) return;
  const bool desconto = UpperCase(DescontoAcrescimo) != "A";
  std::string campo;
  if (TipoDescontoAcrescimo == "%")
    campo = std::string(desconto ? "0" : "2") + Digitos(ValorDescontoAcrescimo, 4, 100) + "0000000";
  else
    campo = std::string(desconto ? "1" : "3") + Digitos(ValorDescontoAcrescimo, 11, 100);
  EnviaComando(FsF('\xca') + Digitos(NumItem, 3) + campo);
}

void TVozuECFDaruma::SubtotalizaCupom(double DescontoAcrescimo, const std::string&) {
  const std::string tipo = DescontoAcrescimo > 0 ? "3" : "1";
  const std::string valor = Digitos(std::fabs(DescontoAcrescimo), 12, 100);
  if (MFD) {
    const std::string r = EnviaComando(FsF('\xce') + tipo + valor, 5);
    const std::string sub = Campo(r, 10, 12);
    Informacoes().Clear();
    Informacoes().AddCampo("SubTotal", sub);
    fSubTotalCache = Centavos(sub);
  } else {
    EnviaComando(Esc(FS2000() ? '\xce' : '\xf1') + tipo + valor, 5);
  }
  fEmPagamento = true;
  fSaldoAPagar = GetSubTotal();
  fRegistradoresCache.clear();
}

void TVozuECFDaruma::EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                                     bool, int32_t) {
  const std::string valor = Digitos(Valor, 12, 100);
  if (MFD) {
    const std::string r = EnviaComando(FsF('\xd1') + CodFormaPagto + valor + Corta(Observacao, 84) + FF, 2);
    const std::string saldo = Campo(r, 10, 13);
    fSaldoAPagar = Arred(NumeroDeDigitos(saldo) / 100.0, 2);
    Informacoes().Clear();
    if (saldo[0] == '+')
      Informacoes().AddCampo("Saldo", saldo.substr(1));
    else
      Informacoes().AddCampo("Saldo", IntToStr(-static_cast<int64_t>(NumeroDeDigitos(saldo.substr(1)))));
  } else {
    EnviaComando(Esc(FS2000() ? '\xcf' : '\xf2') + CodFormaPagto + valor + Corta(Observacao, 48) + FF, 2);
    fSaldoAPagar = Arred(fSaldoAPagar - Valor, 2);
  }
  fEmPagamento = true;
  fRegistradoresCache.clear();
}

void TVozuECFDaruma::FechaCupom(const std::string& Observacao, int32_t IndiceBMP) {
  auto& c = Consumidor();
  if (!c.GetEnviado()) {
    try {
      if (MFD && VersaoFirmware() != "010400")
        EnviaComando(FsF('\xf0') + Corta(c.Documento, 20) + FF + Corta(c.Nome, 30) + FF + Corta(c.Endereco, 79) +
                     FF);
      else if (FS2000())
        EnviaComando(Esc('\xd0') +
                     PadRight(PadRight(c.Documento, 27) + PadRight(c.Nome, 42) + PadRight(c.Endereco, 42), 153));
      else
        EnviaComando(Esc('\xc9') + PadRight(c.Nome, 84) + PadRight(c.Endereco, 84) + PadRight(c.Documento, 84));
    } catch (const std::exception&) {
    }
    c.SetEnviado(true);
  }
  std::string obs = StringReplace(Observacao, "\n", "\r\n", rfReplaceAll);
  obs += FF;
  AguardaImpressao = true;
  if (MFD) {
    ValidaIndiceBMP(IndiceBMP, obs);
    if (IndiceBMP > 0) obs = std::string(1, ESC) + "B" + IntToStr(IndiceBMP) + obs;
    const std::string r = EnviaComando(FsF('\xd2') + "0" + obs, 5);
    Informacoes().Clear();
    Informacoes().AddCampo("COO", Campo(r, 10, 6));
    const std::string total = Campo(r, 16, 12);
    Informacoes().AddCampo("TotalLiquido", total);
    fSubTotalCache = Centavos(total);
  } else {
    EnviaComando(Esc(FS2000() ? '\xd1' : '\xf3') + obs, 10);
  }
  ZeraDadosPagamento();
}

void TVozuECFDaruma::CancelaCupom(int32_t) {
  fNumCupomCache.clear();
  AguardaImpressao = true;
  if (MFD) {
    const std::string doc = EnviaComando(std::string(1, FS) + "R" + '\xc8' + "046");
    if (doc.size() >= 6 && doc[5] == '0') throw EVozuECFCMDInvalido("Não existe documento para cancelar.");
    try {
      const std::string lim = EnviaComando(std::string(1, FS) + "R" + '\xc8' + "050");
      const int64_t inferior = static_cast<int64_t>(NumeroDeDigitos(Campo(lim, 6, 6)));
      const int64_t inicio = static_cast<int64_t>(NumeroDeDigitos(GetNumCupom()));
      for (int64_t n = inicio; n > inferior; --n) {
        EnviaComando(FsF('\xd6'), 15);
        EnviaComando(FsF('\xda') + Digitos(static_cast<double>(n), 6) + FF + FF + FF, 15);
        EnviaComando(FsF('\xd6'), 15);
      }
    } catch (const std::exception&) {
    }
    AguardaImpressao = true;
    const std::string r = EnviaComando(FsF('\xd3'), 15);
    Informacoes().Clear();
    Informacoes().AddCampo("COO", Campo(r, 10, 6));
    Informacoes().AddCampo("CCF", Campo(r, 16, 6));
    Informacoes().AddCampo("ValorCancelado", Campo(r, 22, 12));
    fNumCupomCache.clear();
    fNumCCFCache.clear();
  } else {
    EnviaComando(Esc(FS2000() ? '\xd3' : '\xce'), 15);
  }
  ZeraDadosPagamento();
  FechaRelatorio();
}

void TVozuECFDaruma::CancelaItemVendido(int32_t NumItem) {
  const std::string item = Digitos(NumItem, 3);
  if (MFD) {
    const std::string r = EnviaComando(FsF('\xcb') + item);
    Informacoes().Clear();
    Informacoes().AddCampo("ValorCancelado", Campo(r, 13, 11));
  } else {
    EnviaComando(Esc(FS2000() ? '\xcc' : '\xcd') + item);
  }
}

// ---------------------------------------------------------------- reports

void TVozuECFDaruma::LeituraX() {
  fNumCupomCache.clear();
  AguardaImpressao = true;
  if (MFD)
    EnviaComando(FsF('\xeb') + "0");
  else
    EnviaComando(Esc(FS2000() ? '\xfa' : '\xcf'), 40);
  fRegistradoresCache.clear();
}

void TVozuECFDaruma::ReducaoZ(TDateTime DataHora) {
  fNumCupomCache.clear();
  if (DataHora == 0) DataHora = GetDataHora();
  ReducaoZTentativa(DataHora, 1);
  fRegistradoresCache.clear();
}

void TVozuECFDaruma::ReducaoZTentativa(TDateTime DataHora, int ATentativa) {
  const std::string dh = FormatDateTime("ddmmyyhhnnss", DataHora);
  AguardaImpressao = true;
  if (MFD) {
    try {
      EnviaComando(FsF('\xea') + dh, 15);
    } catch (const EVozuECFErro& e) {
      // "CF aberto": cancel and try again, a bounded number of times.
      if (std::string(e.what()).find("078") == std::string::npos || ATentativa >= kTentativasReducaoZ) throw;
      CancelaCupom();
      ReducaoZTentativa(DataHora, ATentativa + 1);
    }
  } else {
    EnviaComando(Esc(FS2000() ? '\xfc' : '\xd0') + dh, 180);
  }
}

void TVozuECFDaruma::FechaRelatorio() {
  fNumCupomCache.clear();
  if (MFD) {
    const std::string doc = Trim(RetornaInfoECF("056"));
    if (doc == "2") EnviaComando(FsF('\xe2'), 8);
    else if (doc == "3") EnviaComando(FsF('\xd6'), 8);
    else if (doc == "4") EnviaComando(FsF('\xe8'), 8);
    fTipoRelatorioAberto = ' ';
  } else if (FS2000()) {
    const std::string a = EnviaComando(Esc('\xeb'));
    if (a.size() >= 7 && a[6] >= '2' && a[6] <= '5') {
      AguardaImpressao = true;
      EnviaComando(Esc('\xd8'), 8);
    }
  } else {
    const std::string a = EnviaComando(Esc('\xef'));
    if (a.size() >= 8 && (a[7] == '0' || a[7] == '3')) {
      AguardaImpressao = true;
      EnviaComando(Esc('\xd4'), 8);
    }
  }
}

}  // namespace vero::fiscal_printer
