/*
 * Surrounds a driver under test with a scripted component and a scripted operator. The owner
 * supplies the device and takes part in a round trip: a call arriving at it is noted in chamadas
 * and then handed to the matching method of the driver, so a test can see both the route and the
 * result. The owner is built first, the driver on top of it, and the owner's driver pointer is set
 * last, before any forwarded call. The UI host works without a driver pointer: its public switches
 * decide the answers and eventos keeps the text of what was shown.
 */
#pragma once
// Fakes for the driver base's tests: an owner that records every call back
// and forwards it to the driver's slot, as the component does, and a UI host
// that records what the operator would see and answers as told.

#include <memory>
#include <string>
#include <vector>

#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/base/EcfOwner.h"
#include "fiscal_printer/base/EcfUiHost.h"
#include "fiscal_printer/base/VozuECFClass.h"
#include "foundation/runtime/Component.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer::testing {

// Owns the device but not the driver. The forwarding methods use the driver pointer without a
// test, so a test that swaps or destroys its driver must keep this pointer in line.
class TDonoFalso : public vero::rtl::TComponent, public EcfOwner {
 public:
  TDonoFalso() : dispositivo(std::make_unique<vero::devices::TVozuDevice>()) {}

  // The driver the calls go to; set after it is created.
  TVozuECFClass* driver = nullptr;
  // Grows in call order and is not emptied here; a test with several phases clears it between
  // them. Device, Modelo, Ativo and ConfigBarras leave no note.
  std::vector<std::string> chamadas;
  // Handed out by reference, so what the driver changes stays here for the test to read.
  TVozuECFConfigBarras barras;
  std::unique_ptr<vero::devices::TVozuDevice> dispositivo;

  vero::devices::TVozuDevice* Device() override { return dispositivo.get(); }
  TVozuECFModelo Modelo() const override { return TVozuECFModelo::ecfNenhum; }
  // Answers false while no driver is set, which lets the owner be asked before the link is
  // complete.
  bool Ativo() const override { return driver && driver->Ativo(); }
  TVozuECFConfigBarras& ConfigBarras() override { return barras; }
  // Answered here without going to the driver. The date goes into the returned name but not into
  // the note, so the expected note does not depend on the day: for "AB" and "123" it is
  // NomeArqCAT52(AB,123).
  std::string NomeArqCAT52(const std::string& ARFDID, const std::string& ANumSerie, vero::rtl::TDateTime AData) override {
    Anota("NomeArqCAT52(" + ARFDID + "," + ANumSerie + ")");
    return ARFDID + "_" + ANumSerie + "_" + vero::rtl::FormatDateTime("yyyymmdd", AData) + ".txt";
  }

// Nome is the owner's method and also the text of the note; Slot is the driver's method, as in
// NumCupom and GetNumCupom. The note is taken first, so it remains even when the slot throws.
// Returning the call also compiles for void, so one macro serves getters and actions.
#define VERO_REPASSA(Tipo, Nome, Slot) \
  Tipo Nome() override {               \
    Anota(#Nome);                      \
    return driver->Slot();             \
  }
  // Where both names are equal, as in CarregaAliquotas, the call still goes to the driver object
  // and not back to this override.
  VERO_REPASSA(vero::rtl::TDateTime, DataHora, GetDataHora)
  VERO_REPASSA(std::string, NumSerie, GetNumSerie)
  VERO_REPASSA(std::string, NumSerieMFD, GetNumSerieMFD)
  VERO_REPASSA(std::string, NumECF, GetNumECF)
  VERO_REPASSA(std::string, NumLoja, GetNumLoja)
  VERO_REPASSA(std::string, NumCupom, GetNumCupom)
  VERO_REPASSA(std::string, NumCOOInicial, GetNumCOOInicial)
  VERO_REPASSA(std::string, NumCRO, GetNumCRO)
  VERO_REPASSA(std::string, NumCRZ, GetNumCRZ)
  VERO_REPASSA(std::string, NumCCF, GetNumCCF)
  VERO_REPASSA(std::string, NumCDC, GetNumCDC)
  VERO_REPASSA(std::string, NumCFC, GetNumCFC)
  VERO_REPASSA(std::string, NumGRG, GetNumGRG)
  VERO_REPASSA(std::string, NumGNF, GetNumGNF)
  VERO_REPASSA(std::string, NumGNFC, GetNumGNFC)
  VERO_REPASSA(std::string, NumCFD, GetNumCFD)
  VERO_REPASSA(std::string, NumNCN, GetNumNCN)
  VERO_REPASSA(std::string, NumCCDC, GetNumCCDC)
  VERO_REPASSA(vero::rtl::TDateTime, DataMovimento, GetDataMovimento)
  VERO_REPASSA(double, GrandeTotal, GetGrandeTotal)
  VERO_REPASSA(double, VendaBruta, GetVendaBruta)
  VERO_REPASSA(double, TotalCancelamentos, GetTotalCancelamentos)
  VERO_REPASSA(double, TotalCancelamentosEmAberto, GetTotalCancelamentosEmAberto)
  VERO_REPASSA(double, TotalDescontos, GetTotalDescontos)
  VERO_REPASSA(double, TotalAcrescimos, GetTotalAcrescimos)
  VERO_REPASSA(double, TotalCancelamentosISSQN, GetTotalCancelamentosISSQN)
  VERO_REPASSA(double, TotalDescontosISSQN, GetTotalDescontosISSQN)
  VERO_REPASSA(double, TotalAcrescimosISSQN, GetTotalAcrescimosISSQN)
  VERO_REPASSA(double, TotalCancelamentosOPNF, GetTotalCancelamentosOPNF)
  VERO_REPASSA(double, TotalDescontosOPNF, GetTotalDescontosOPNF)
  VERO_REPASSA(double, TotalAcrescimosOPNF, GetTotalAcrescimosOPNF)
  VERO_REPASSA(double, TotalSubstituicaoTributaria, GetTotalSubstituicaoTributaria)
  VERO_REPASSA(double, TotalIsencao, GetTotalIsencao)
  VERO_REPASSA(double, TotalNaoTributado, GetTotalNaoTributado)
  VERO_REPASSA(double, TotalSubstituicaoTributariaISSQN, GetTotalSubstituicaoTributariaISSQN)
  VERO_REPASSA(double, TotalIsencaoISSQN, GetTotalIsencaoISSQN)
  VERO_REPASSA(double, TotalNaoTributadoISSQN, GetTotalNaoTributadoISSQN)
  VERO_REPASSA(double, TotalNaoFiscal, GetTotalNaoFiscal)
  VERO_REPASSA(void, CarregaAliquotas, CarregaAliquotas)
  VERO_REPASSA(void, LerTotaisAliquota, LerTotaisAliquota)
  VERO_REPASSA(void, CarregaTotalizadoresNaoTributados, CarregaTotalizadoresNaoTributados)
  VERO_REPASSA(void, CarregaFormasPagamento, CarregaFormasPagamento)
  VERO_REPASSA(void, LerTotaisFormaPagamento, LerTotaisFormaPagamento)
  VERO_REPASSA(void, CarregaRelatoriosGerenciais, CarregaRelatoriosGerenciais)
  VERO_REPASSA(void, CarregaComprovantesNaoFiscais, CarregaComprovantesNaoFiscais)
  VERO_REPASSA(void, LerTotaisComprovanteNaoFiscal, LerTotaisComprovanteNaoFiscal)
  VERO_REPASSA(void, CarregaUnidadesMedida, CarregaUnidadesMedida)
  VERO_REPASSA(void, CancelaNaoFiscal, CancelaNaoFiscal)
  VERO_REPASSA(void, FechaRelatorio, FechaRelatorio)
#undef VERO_REPASSA

  void AbreNaoFiscal(const std::string& a, const std::string& b, const std::string& c) override {
    // Arguments are joined by commas without quotes, so empty ones show as nothing between the
    // commas: AbreNaoFiscal(,,).
    Anota("AbreNaoFiscal(" + a + "," + b + "," + c + ")");
    driver->AbreNaoFiscal(a, b, c);
  }
  void RegistraItemNaoFiscal(const std::string& c, double v, const std::string& o) override {
    // Amounts are noted as FloatToStr prints them; std::to_string would turn 10 into 10.000000, so
    // expected notes must follow the former.
    Anota("RegistraItemNaoFiscal(" + c + "," + vero::rtl::FloatToStr(v) + "," + o + ")");
    driver->RegistraItemNaoFiscal(c, v, o);
  }
  void SubtotalizaNaoFiscal(double d, const std::string& m) override {
    Anota("SubtotalizaNaoFiscal(" + vero::rtl::FloatToStr(d) + "," + m + ")");
    driver->SubtotalizaNaoFiscal(d, m);
  }
  void EfetuaPagamentoNaoFiscal(const std::string& c, double v, const std::string& o, bool i) override {
    // Flags are noted as 1 or 0, here and in CortaPapel.
    Anota("EfetuaPagamentoNaoFiscal(" + c + "," + vero::rtl::FloatToStr(v) + "," + o + "," + (i ? "1" : "0") + ")");
    driver->EfetuaPagamentoNaoFiscal(c, v, o, i);
  }
  void FechaNaoFiscal(const std::string& o, int32_t b) override {
    Anota("FechaNaoFiscal(" + o + "," + std::to_string(b) + ")");
    driver->FechaNaoFiscal(o, b);
  }
  void AbreCupomVinculado(const std::string& coo, const std::string& f, const std::string& c, double v) override {
    Anota("AbreCupomVinculado(" + coo + "," + f + "," + c + "," + vero::rtl::FloatToStr(v) + ")");
    driver->AbreCupomVinculado(coo, f, c, v);
  }
  void LinhaCupomVinculado(const std::string& l) override {
    Anota("LinhaCupomVinculado(" + l + ")");
    driver->LinhaCupomVinculado(l);
  }
  void AbreRelatorioGerencial(int32_t i) override {
    Anota("AbreRelatorioGerencial(" + std::to_string(i) + ")");
    driver->AbreRelatorioGerencial(i);
  }
  void LinhaRelatorioGerencial(const std::string& l, int32_t b) override {
    Anota("LinhaRelatorioGerencial(" + l + "," + std::to_string(b) + ")");
    driver->LinhaRelatorioGerencial(l, b);
  }
  void PulaLinhas(int32_t n) override {
    Anota("PulaLinhas(" + std::to_string(n) + ")");
    driver->PulaLinhas(n);
  }
  void CortaPapel(bool p) override {
    // The explicit std::string is needed: without it the first + would have two character pointers
    // as operands, which does not compile.
    Anota(std::string("CortaPapel(") + (p ? "1" : "0") + ")");
    driver->CortaPapel(p);
  }

 private:
  void Anota(const std::string& s) { chamadas.push_back(s); }
};

// The software printer's component: no device, maybe linked to a component.
class TDonoVirtualFalso : public vero::rtl::TComponent, public EcfVirtualOwner {
 public:
  // Not owned. Left null it plays a software printer that is linked to no component.
  EcfOwner* ligado = nullptr;
  EcfOwner* ECF() const override { return ligado; }
};

// TemJanela and TeclaPressionada leave no event, so a driver may poll them as often as it likes
// without disturbing a test that compares the whole of eventos.
class TUiHostFalso : public EcfUiHost {
 public:
  bool janela = true;
  bool podeBloquear = true;
  // "No" by default, so a retry question ends the command instead of starting another wait.
  bool resposta = false;
  bool avisoMostrado = true;
  // Keys handed out one per call of TeclaPressionada.
  std::vector<uint16_t> teclas;
  // Each entry is a fixed Portuguese word, followed by the text shown where there is one, such as
  // "pergunta " and the question.
  std::vector<std::string> eventos;

  bool TemJanela() const override { return janela; }
  void AbreJanela(bool AModal) override { eventos.push_back(AModal ? "abre modal" : "abre"); }
  void FechaJanela() override { eventos.push_back("fecha"); }
  void Mensagem(const std::string& t) override { eventos.push_back("msg " + t); }
  uint16_t TeclaPressionada() override {
    // An empty queue reads as 0, no key pressed. The test also keeps front() from being called on
    // an empty vector.
    if (teclas.empty()) return 0;
    const uint16_t t = teclas.front();
    teclas.erase(teclas.begin());
    return t;
  }
  bool Pergunta(const std::string& t) override {
    eventos.push_back("pergunta " + t);
    return resposta;
  }
  bool Aviso(const std::string& t) override {
    // The notice is recorded even when avisoMostrado is false; only the return value tells the
    // driver that it was not shown.
    eventos.push_back("aviso " + t);
    return avisoMostrado;
  }
  bool BloqueiaEntrada(bool b, bool limpa) override {
    // A refusal returns before anything is recorded, for blocking and releasing alike, so eventos
    // lists only the changes that took effect. Releasing with the flush reads "libera limpa".
    if (!podeBloquear) return false;
    eventos.push_back(std::string(b ? "bloqueia" : "libera") + (limpa ? " limpa" : ""));
    return true;
  }
};

}  // namespace vero::fiscal_printer::testing
