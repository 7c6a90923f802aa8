// The Daruma driver's table programming and the receipt corrections that
// only the detail-memory printers have.

#include <cmath>

#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/DateTime.h"

#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/drivers/VozuECFDarumaInterno.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace daruma;
using vero::foundation::IntToStrZero;
using vero::foundation::PadRight;

namespace {

std::string FsC(char c) { return std::string(1, FS) + "C" + c; }
std::string FsF(char c) { return std::string(1, FS) + "F" + c; }
std::string Esc(char c) { return std::string(1, ESC) + c; }

// The position asked for when it lies in [AMin, AMax], else the first index
// from AMin to ALivreAte that AOcupado does not hold; -1 when none is free.
template <class F>
int Posicao(const std::string& APosicao, int AMin, int AMax, int ALivreAte, F&& AOcupado) {
  const int p = StrToIntDef(Trim(APosicao), -1);
  if (p >= AMin && p <= AMax) return p;
  for (int i = AMin; i <= ALivreAte; ++i)
    if (!AOcupado(i)) return i;
  return -1;
}

}  // namespace

void TVozuECFDaruma::ProgramaAliquota(double AAliquota, char Tipo, const std::string& APosicao) {
  if (FS2000()) throw EVozuECFErro("ProgramaAliquota ainda não implemenado na FS2000");
  const char tipo = static_cast<char>(std::toupper(static_cast<unsigned char>(Tipo)));
  if (MFD) {
    CarregaAliquotas();
    if (AchaICMSAliquota(AAliquota, tipo))
      throw EVozuECFErro("Aliquota (" + FormatFloat("###,##0.00", AAliquota) + ") já existe.");
    const int pos = Posicao(APosicao, 1, 16, 16, [&](int i) { return AchaICMSIndice(IntToStrZero(i, 2)) != nullptr; });
    if (pos < 0) throw EVozuECFErro("Não há espaço para programar novas Aliquotas !");
  }
  // the position is not sent: the printer takes the next free one
  EnviaComando(Esc('\xdc') + (tipo == 'S' ? "S" : "") + Digitos(AAliquota, 4, 100));
  CarregaAliquotas();
}

void TVozuECFDaruma::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado,
                                            const std::string& APosicao) {
  CarregaFormasPagamento();
  if (AchaFPGDescricao(Trim(Descricao), true)) throw EVozuECFErro("Forma de Pagamento já cadastrada");
  if (FS2000()) throw EVozuECFErro("ProgramaFormaPagamento ainda não implemenado na FS2000");
  if (MFD) {
    const std::string desc = PadRight(Descricao, 15);
    const int pos = Posicao(APosicao, 2, 15, 20, [&](int i) { return AchaFPGIndice(IntToStrZero(i, 2)) != nullptr; });
    if (pos < 0) throw EVozuECFErro("Não há espaço para programar novas Formas de Pagamento");
    EnviaComando(FsC('\xcb') + IntToStrZero(pos, 2) + desc);
    CarregaFormasPagamento();
    return;
  }
  const std::string desc = PadRight(Descricao, 17);
  const int p = StrToIntDef(Trim(APosicao), -1);
  int pos = p >= 0 && p <= 15 ? p : -1;
  for (int i = 0; pos < 0 && i <= 15; ++i)
    if (!AchaFPGIndice(std::string(1, static_cast<char>('A' + i)))) pos = i;
  if (pos < 0) throw EVozuECFErro("Não há espaço para programar novas Formas de Pagamento");
  const std::string letra(1, static_cast<char>('A' + pos));
  EnviaComando(Esc('\xda') + "PG" + (PermiteVinculado ? "V" : "X") + letra + desc);
  auto* f = FormasPagamento().New();
  f->Indice = letra;
  f->Descricao = Trim(desc);
  f->PermiteVinculado = PermiteVinculado;
  if (PermiteVinculado && !AchaCNFVinculadoDescricao(desc)) {
    std::string d = Trim(desc);
    ProgramaComprovanteNaoFiscal(d, "V");
  }
}

void TVozuECFDaruma::ProgramaRelatoriosGerenciais(std::string& Descricao, const std::string& APosicao) {
  if (FS2000()) throw EVozuECFErro("ProgramaRelatorioGerencial ainda não implemenado na FS2000");
  if (!MFD) throw EVozuECFErro("ECF FS345 não suporta RelatorioGerencial");
  CarregaRelatoriosGerenciais();
  const std::string desc = Trim(Descricao);
  if (AchaRGDescricao(desc, true)) throw EVozuECFErro("Relatório Gerencial (" + desc + ") já existe.");
  const int pos = Posicao(APosicao, 2, 20, 20, [&](int i) { return AchaRGIndice(IntToStrZero(i, 2)) != nullptr; });
  if (pos < 0) throw EVozuECFErro("Não há espaço para programar novos RGs");
  EnviaComando(FsC('\xcd') + IntToStrZero(pos, 2) + PadRight(desc, 15));
  CarregaRelatoriosGerenciais();
}

void TVozuECFDaruma::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                                  const std::string& APosicao) {
  CarregaComprovantesNaoFiscais();
  const std::string desc = Trim(Descricao);
  if (FS2000()) throw EVozuECFErro("ProgramaComprovanteNaoFiscal ainda não implemenado na FS2000");
  if (MFD) {
    if (AchaCNFDescricao(desc, true)) throw EVozuECFErro("Comprovante não fiscal (" + desc + ") já existe.");
    const int pos = Posicao(APosicao, 3, 20, 20, [&](int i) { return AchaCNFIndice(IntToStrZero(i, 2)) != nullptr; });
    if (pos < 0) throw EVozuECFErro("Não há espaço para programar novas CNFs");
    EnviaComando(FsC('\xcc') + IntToStrZero(pos, 2) + PadRight(desc, 15));
  } else {
    const std::string tipo = Trim(Tipo).empty() ? "V" : UpperCase(Trim(Tipo));
    if (tipo != "V" && tipo != "+" && tipo != "-")
      throw EVozuECFErro("Os Tipos válidos para Daruma são:\r\nV  Comprovante Vinculado\r\n+  Entrada de Recursos\r\n-  Saida de Recursos");
    const bool existe = tipo == "V" ? AchaCNFVinculadoDescricao(desc) != nullptr : AchaCNFDescricao(desc, true) != nullptr;
    if (existe) throw EVozuECFErro("Comprovante não fiscal (" + desc + ") já existe.");
    EnviaComando(Esc('\xe2') + tipo + PadRight(desc, 21));
  }
  CarregaComprovantesNaoFiscais();
}

void TVozuECFDaruma::CancelaDescontoAcrescimoSubTotal(char TipoAcrescimoDesconto) {
  if (!MFD) return;
  const char c = TipoAcrescimoDesconto == 'D' ? '0' : TipoAcrescimoDesconto == 'A' ? '1' : TipoAcrescimoDesconto;
  EnviaComando(FsF('\xd0') + c);
}

void TVozuECFDaruma::EstornaPagamento(const std::string& CodFormaPagtoEstornar,
                                      const std::string& CodFormaPagtoEfetivar, double Valor,
                                      const std::string& Observacao) {
  if (!MFD) return;
  EnviaComando(FsF('\xe4') + CodFormaPagtoEstornar + CodFormaPagtoEfetivar + Digitos(Valor, 12, 100) +
               Observacao.substr(0, 619) + FF);
}

void TVozuECFDaruma::CancelaItemVendidoParcial(int32_t NumItem, double Quantidade) {
  if (!MFD) return;
  const std::string r =
      EnviaComando(FsF('\xcc') + Digitos(NumItem, 3) + Digitos(Quantidade, 7, std::pow(10.0, DecimaisQtd())));
  Informacoes().Clear();
  if (r.size() >= 20) Informacoes().AddCampo("ValorCancelado", r.substr(9, 11));
}

void TVozuECFDaruma::CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string&) {
  if (MFD) EnviaComando(FsF('\xcd') + Digitos(NumItem, 3));
}

void TVozuECFDaruma::LegendaInmetroProximoItem() {
  if (MFD) EnviaComando(FsC('\xd7') + "1");
}

}  // namespace vero::fiscal_printer

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace daruma;

void TVozuECFDaruma::ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido,
                                   const std::string& Cidade, TDateTime Data, const std::string& Observacao) {
  using C = vero::devices::TVozuECFCHQEstado;
  bool continuar = true;
  DoOnChequeEstado(C::chqIdle, continuar);
  const std::string banco = vero::foundation::IntToStrZero(StrToIntDef(Trim(Banco), 0), 3);
  const std::string favorecido = Trim(Favorecido).substr(0, 65);
  const std::string cidade = Trim(Cidade).substr(0, 25);
  const std::string obs = Trim(Observacao).substr(0, 80);
  const std::string valor = Digitos(std::fabs(Valor), 12, 100);
  EnviaComando(Esc('\xbe') + "20");
  EnviaComando(Esc('b') + banco);
  EnviaComando(Esc('c') + cidade + FF);
  EnviaComando(Esc('d') + FormatDateTime("ddmmyyyy", Data));
  EnviaComando(Esc('f') + favorecido + FF);
  AguardaImpressao = true;
  continuar = true;
  DoOnChequeEstado(C::chqPosicione, continuar);
  if (!continuar) return CancelaImpressaoCheque();
  continuar = true;
  DoOnChequeEstado(C::chqImprimindo, continuar);
  EnviaComando(Esc('v') + valor);
  continuar = true;
  DoOnChequeEstado(C::chqRetire, continuar);
  if (!obs.empty()) {
    AguardaImpressao = true;
    continuar = true;
    DoOnChequeEstado(C::chqAutenticacao, continuar);
    if (continuar)
      EnviaComando(Esc('t') + obs + FF);
    else
      CancelaImpressaoCheque();
  }
}

void TVozuECFDaruma::CancelaImpressaoCheque() { EnviaComando(Esc('m') + "E"); }

void TVozuECFDaruma::LerTotaisFormaPagamento() {
  if (!TemFormasPagamento()) CarregaFormasPagamento();
  if (!TemComprovantesNaoFiscais()) CarregaComprovantesNaoFiscais();
  fRegistradoresCache.clear();
  auto valor = [](const std::string& s, size_t p, size_t t) {
    const std::string c = p >= 1 && p - 1 < s.size() ? s.substr(p - 1, t) : "";
    try {
      return Centavos(c);
    } catch (const EVozuECFErro&) {
      return 0.0;
    }
  };
  if (MFD) {
    int i = 0;
    for (auto* f : FormasPagamento()) {
      const std::string r = EnviaComando(std::string(1, FS) + "R" + '\xc9' + "009" + vero::foundation::IntToStrZero(++i, 2));
      f->Total = valor(r, 6, 13);
    }
    i = 0;
    for (auto* c : ComprovantesNaoFiscais()) {
      const std::string r = EnviaComando(std::string(1, FS) + "R" + '\xc9' + "010" + vero::foundation::IntToStrZero(++i, 2));
      c->Total = valor(r, 6, 13);
    }
    i = 0;
    for (auto* c : ComprovantesNaoFiscais()) {
      const std::string r = EnviaComando(std::string(1, FS) + "R" + '\xc9' + "011" + vero::foundation::IntToStrZero(++i, 2));
      c->Contador = r.size() >= 9 ? StrToIntDef(r.substr(5, 4), 0) : 0;
    }
  } else if (FS2000()) {
    const std::string r = EnviaComando(Esc('\xed'));
    const std::string resto = r.size() >= 163 ? r.substr(162) : "";
    int i = 0;
    for (auto* f : FormasPagamento()) f->Total = valor(resto, static_cast<size_t>(14 * i++ + 1), 14);
  } else if (CaminhoFS345()) {
    const std::string r = GetRet244();
    const std::string fpg = r.size() >= 50 ? r.substr(49, 224) : "";
    int i = 0;
    for (auto* f : FormasPagamento()) f->Total = valor(fpg, static_cast<size_t>(14 * i++ + 1), 14);
    const std::string cnf = r.size() >= 288 ? r.substr(287, 224) : "";
    i = 0;
    for (auto* c : ComprovantesNaoFiscais()) {
      if (!c->PermiteVinculado) {
        c->Total = valor(cnf, static_cast<size_t>(18 * i + 1), 14);
        c->Contador = static_cast<int32_t>(valor(cnf, static_cast<size_t>(18 * i + 15), 4) * 100);
      }
      ++i;
    }
    if (fListaPagamentos) {
      const std::string vinc = r.size() >= 618 ? r.substr(617, 224) : "";
      i = 0;
      for (auto* c : *fListaPagamentos) {
        if (c->PermiteVinculado) {
          c->Total = valor(vinc, static_cast<size_t>(18 * i + 1), 14);
          c->Contador = static_cast<int32_t>(valor(vinc, static_cast<size_t>(18 * i + 15), 4) * 100);
        }
        ++i;
      }
    }
  }
}

void TVozuECFDaruma::LerTotaisComprovanteNaoFiscal() { LerTotaisFormaPagamento(); }

double TVozuECFDaruma::GetTotalNaoFiscal() {
  LerTotaisComprovanteNaoFiscal();
  double semVinculo = 0, comVinculo = 0;
  for (auto* c : ComprovantesNaoFiscais())
    if (!c->PermiteVinculado) semVinculo += Arred(c->Total, 2);
  if (fListaPagamentos)
    for (auto* c : *fListaPagamentos)
      if (c->PermiteVinculado) comVinculo += Arred(c->Total, 2);
  return Arred(semVinculo + comVinculo, 2);
}

}  // namespace vero::fiscal_printer
