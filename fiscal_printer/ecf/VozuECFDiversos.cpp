// Direct commands, cheques, drawer, the operator and PAF identification,
// the links to the PAF-ECF companions and the AAC grand-total checks.

#include <cmath>

#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/ecf/VozuECFFormato.h"
#include "fiscal_printer/paf/VozuAAC.h"
#include "fiscal_printer/paf/VozuEAD.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace formato;
using vero::foundation::ArredondarDigitos;
using vero::foundation::ArredondarPrecisao;

// ---------------------------------------------------------------- pass-through

std::string TVozuECF::EnviaComando(const std::string& cmd) {
  // The log text is set before the driver runs, here and in the wrappers below, so it already
  // names the command while the driver works on it.
  SetComandoLOG("EnviaComando( " + cmd + " )");
  return fECF->EnviaComando(cmd);
}

std::string TVozuECF::EnviaComando(const std::string& cmd, int32_t lTimeOut) {
  SetComandoLOG("EnviaComando( " + cmd + ", " + IntToStr(lTimeOut) + " )");
  return fECF->EnviaComando(cmd, lTimeOut);
}

void TVozuECF::CorrigeEstadoErro(bool ReducaoZ) {
  SetComandoLOG("CorrigeEstadoErro");
  fECF->CorrigeEstadoErro(ReducaoZ);
}

bool TVozuECF::ChequePronto() {
  SetComandoLOG("ChequePronto");
  return fECF->GetChequePronto();
}

void TVozuECF::ImprimeCheque(const std::string& Banco, double ValorArg, const std::string& Favorecido,
                             const std::string& Cidade, TDateTime Data, const std::string& ObservacaoArg) {
  // Trailing blanks go first, then any CR or LF left inside is deleted with no space in its place:
  // "Ref. 10\r\nLoja 2" becomes "Ref. 10Loja 2".
  const std::string Observacao =
      StringReplace(StringReplace(TrimRight(ObservacaoArg), "\r", "", rfReplaceAll), "\n", "", rfReplaceAll);
  // Rounded before logging, so the log shows the amount the driver receives.
  const double Valor = ArredondarECF(ValorArg, 2);
  SetComandoLOG("ImprimeCheque( " + Banco + " , " + Num(Valor) + " , " + Favorecido + " , " + Cidade + " , " +
                DateToStr(Data) + " , " + Observacao + " )");
  fECF->ImprimeCheque(Banco, Valor, Favorecido, Cidade, Data, Observacao);
}

std::string TVozuECF::LeituraCMC7() {
  SetComandoLOG("LeituraCMC7");
  return fECF->LeituraCMC7();
}

void TVozuECF::AbreGaveta() {
  SetComandoLOG("AbreGaveta");
  fECF->AbreGaveta();
}

bool TVozuECF::GavetaAberta() {
  SetComandoLOG("GavetaAberta");
  const bool aberta = fECF->GetGavetaAberta();
  // GavetaSinalInvertido swaps the reading for drawers whose sensor signals the other way round.
  return GavetaSinalInvertido ? !aberta : aberta;
}

double TVozuECF::Subtotal() {
  SetComandoLOG("Subtotal");
  return ArredondarECF(fECF->GetSubTotal());
}

double TVozuECF::TotalPago() {
  SetComandoLOG("TotalPago");
  return ArredondarECF(fECF->GetTotalPago());
}

void TVozuECF::MudaHorarioVerao(bool EHorarioVerao) {
  SetComandoLOG("MudaHorarioVerao( " + Flag(EHorarioVerao) + " )");
  fECF->MudaHorarioVerao(EHorarioVerao);
}

void TVozuECF::MudaArredondamento(bool Arredondar) {
  SetComandoLOG("MudaArredondamento( " + Flag(Arredondar) + " )");
  fECF->MudaArredondamento(Arredondar);
}

void TVozuECF::PreparaTEF() {
  SetComandoLOG("PreparaTEF");
  fECF->PreparaTEF();
}

void TVozuECF::IdentificaOperador(const std::string& Nome) {
  SetComandoLOG("IdentificaOperador(" + Nome + ")");
  fECF->IdentificaOperador(Nome);
  fECF->Operador = Nome;
  // Cleared last: if the driver throws, the identification stays pending and Operador keeps its
  // old name.
  IdentificarOperadorPendente = false;
}

void TVozuECF::IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) {
  SetComandoLOG("IdentificaPAF(" + NomeVersao + " , " + MD5 + ")");
  std::string md5;
  // A blank MD5 leaves md5 empty instead of producing a bare "MD-5:" prefix.
  if (!Trim(MD5).empty()) {
    const std::string alto = UpperCase(MD5);
    size_t pular = 0;
    // Any known prefix is replaced by "MD-5:". The longer "MD5:" is tested before "MD5", or
    // "MD5:ab12" would keep its colon and become "MD-5::ab12". The test uses the upper-case copy
    // but the cut is made in the original, so the digest keeps its case: "md5:ab12" gives
    // "MD-5:ab12".
    if (StartsStr("MD-5:", alto))
      pular = 5;
    else if (StartsStr("MD5:", alto))
      pular = 4;
    else if (StartsStr("MD5", alto))
      pular = 3;
    md5 = "MD-5:" + MD5.substr(pular);
  }
  TVozuECFRodape& rodape = fECF->InfoRodapeCupom();
  if (rodape.NotaLegalDF().Imprimir) {
    // The printer shows nothing; the footer prints the digest instead.
    fECF->IdentificaPAF("", "");
    rodape.SetMD5(md5);
  } else {
    fECF->IdentificaPAF(NomeVersao, md5);
  }
}

std::string TVozuECF::RetornaInfoECF(const std::string& Registrador) {
  SetComandoLOG("RetornaInfoECF(" + Registrador + ")");
  return fECF->RetornaInfoECF(Registrador);
}

// Raises Qtd in place, step by step, until quantity times price reaches the rounded total. Both
// sides are compared as whole numbers after scaling: with Precisao -2 the factor is 100, so the
// comparison is in cents. Qtd stays as it is when the first product already meets the target.
void TVozuECF::ArredondarPorQtd(double& Qtd, double ValorUnitario, int32_t Precisao) {
  const double fator = std::pow(10.0, -Precisao);
  const int32_t casas = DecimaisQtd();
  // With three quantity decimals the step is 0.001.
  const double passo = 1 / std::pow(10.0, casas);
  const auto alvo =
      static_cast<int64_t>(std::trunc(std::round(ArredondarDigitos(Qtd * ValorUnitario * fator, -9))));
  int64_t atual = ArredondarPrecisao(Qtd * ValorUnitario * fator);
  while (atual < alvo) {
    // Rounding back to the quantity's decimals after the addition keeps binary error from building
    // up over many steps.
    Qtd = ArredondarECF(Qtd + passo, casas);
    atual = ArredondarPrecisao(Qtd * ValorUnitario * fator);
    // A step can be worth more than one unit: at a price of 50.00, a step of 0.001 adds 5 cents
    // and may jump over the target. That last step is undone, leaving the total just below it.
    if (atual > alvo) {
      Qtd = ArredondarECF(Qtd - passo, casas);
      break;
    }
  }
}

// ---------------------------------------------------------------- AAC

void TVozuECF::VerificaGTAAC() {
  if (!fAAC) return;
  // A serial number already set is kept; otherwise the printer's is read once and reused by later
  // checks and updates.
  if (NumSerieAAC.empty()) NumSerieAAC = NumSerie();
  int32_t r = 0;
  // In serial-only mode the grand total is neither read here nor written back by AtualizaGTAAC.
  if (VerificarApenasNumeroSerieNoAAC) {
    r = fAAC->AchaIndiceECF(NumSerieAAC);
  } else {
    double gt = GrandeTotal();
    r = fAAC->VerificarGTECF(NumSerieAAC, gt);
  }
  // -1 means the serial is not in the file and -2 that the totals differ; other results pass.
  if (r == -1)
    throw EVozuAAC_NumSerieNaoEncontrado(
        Format("ECF de Número de série %s não encontrado no Arquivo Auxiliar Criptografado.", {NumSerieAAC}));
  if (r == -2) throw EVozuAAC_ValorGTInvalido("Divergência no Valor do Grande Total.");
}

void TVozuECF::AtualizaGTAAC() {
  if (!fAAC || VerificarApenasNumeroSerieNoAAC) return;
  if (NumSerieAAC.empty()) NumSerieAAC = NumSerie();
  fAAC->AtualizarGTECF(NumSerieAAC, GrandeTotal());
}

TVozuEAD& TVozuECF::GetEADInterno() {
  // A linked EAD component wins. Otherwise a private one is built on first use and kept, so the
  // returned reference holds until SetEAD links a component and drops it.
  if (fEAD) return *fEAD;
  if (!fEADInterno) {
    fEADInterno = std::make_unique<TVozuEAD>(nullptr);
    fEADInterno->OnGetChavePrivada = OnPAFGetKeyRSA;
  }
  return *fEADInterno;
}

// ---------------------------------------------------------------- links

void TVozuECF::SetECFVirtual(EcfVirtual* AValue) {
  // Refused while active, because the driver in use may be replaced below.
  if (fAtivo) throw EVozuECFErro("Não é possível mudar VozuECF.ECFVirtual com o componente ativo");
  if (AValue == fECFVirtual) return;
  EcfVirtual* antigo = fECFVirtual;
  if (antigo) antigo->Componente().RemoveFreeNotification(this);
  // Stored before the new companion is told, so if it answers by calling this setter with the same
  // value, the equality test above ends the exchange.
  fECFVirtual = AValue;
  if (antigo && antigo->ECF() == this) antigo->SetECF(nullptr);
  if (fECFVirtual) {
    fECFVirtual->Componente().FreeNotification(this);
    if (fECFVirtual->ECF() != this) fECFVirtual->SetECF(this);
  }
  // With any other model selected the link is just recorded and the current driver stays.
  if (fModelo != TVozuECFModelo::ecfECFVirtual) return;
  TVozuECFClass* driver = fECFVirtual ? fECFVirtual->ECFClass() : nullptr;
  if (driver) {
    // fECFProprio owns the drivers created here, while fECF merely points at the one in use. The
    // software printer's driver belongs to its companion, so the owned one is released and fECF
    // borrows the other.
    fECFProprio.reset();
    fECF = driver;
    fECF->SetDevice(fDevice.get());
  } else {
    // Without a software printer there is no driver to keep.
    fECFProprio = CriarDriver(TVozuECFModelo::ecfNenhum);
    fECF = fECFProprio.get();
    fModelo = TVozuECFModelo::ecfNenhum;
  }
}

// A two-way link like SetECFVirtual, but with no driver to swap.
void TVozuECF::SetRFD(EcfRfd* AValue) {
  if (fAtivo) throw EVozuECFErro("Não é possível mudar VozuECF.RFD com o componente ativo");
  if (AValue == fRFD) return;
  EcfRfd* antigo = fRFD;
  if (antigo) antigo->Componente().RemoveFreeNotification(this);
  fRFD = AValue;
  if (antigo && antigo->ECF() == this) antigo->SetECF(nullptr);
  if (fRFD) {
    fRFD->Componente().FreeNotification(this);
    if (fRFD->ECF() != this) fRFD->SetECF(this);
  }
}

// A one-way link: the AAC is not told which printer component uses it.
void TVozuECF::SetAAC(TVozuAAC* AValue) {
  if (fAtivo) throw EVozuECFErro("Não é possível mudar VozuECF.AAC com o componente ativo");
  if (AValue == fAAC) return;
  if (fAAC) fAAC->RemoveFreeNotification(this);
  fAAC = AValue;
  if (fAAC) fAAC->FreeNotification(this);
}

// Unlike the other links, this one may change while the component is active.
void TVozuECF::SetEAD(TVozuEAD* AValue) {
  if (AValue == fEAD) return;
  if (fEAD) fEAD->RemoveFreeNotification(this);
  fEAD = AValue;
  if (fEAD) {
    fEAD->FreeNotification(this);
    fEADInterno.reset();
  }
}

void TVozuECF::Notification(TComponent* AComponent, TOperation Operation) {
  TVozuComponent::Notification(AComponent, Operation);
  // Links to a component being removed are cleared here, since the pointers would otherwise
  // outlive it. After fEAD is cleared, GetEADInterno builds a private one again on its next call.
  if (Operation != TOperation::opRemove || AComponent == nullptr) return;
  if (AComponent == fMemoBobina) fMemoBobina = nullptr;
  if (fRFD && &fRFD->Componente() == AComponent) fRFD = nullptr;
  if (AComponent == fEAD) fEAD = nullptr;
  if (AComponent == fAAC) fAAC = nullptr;
  if (fECFVirtual && &fECFVirtual->Componente() == AComponent) {
    fECFVirtual = nullptr;
    // Its driver is going too: fall back to no model rather than keep a
    // dangling driver.
    if (EhDriverVirtual()) {
      // The flag is cleared directly, with no closing call into the driver that is going away.
      fAtivo = false;
      fECFProprio = CriarDriver(TVozuECFModelo::ecfNenhum);
      fECF = fECFProprio.get();
      fModelo = TVozuECFModelo::ecfNenhum;
    }
  }
}

}  // namespace vero::fiscal_printer
