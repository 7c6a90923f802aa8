#include "devices/cheque/ReviRIV.h"

#include "devices/cheque/ReviRIVBematech.h"
#include "devices/cheque/ReviRIVChronos.h"
#include "devices/cheque/ReviRIVClass.h"
#include "devices/cheque/ReviRIVElgin.h"
#include "devices/cheque/ReviRIVImpressoraComum.h"
#include "devices/cheque/ReviRIVImpressoraECF.h"
#include "devices/cheque/ReviRIVMenno.h"
#include "devices/cheque/ReviRIVPerto.h"
#include "devices/cheque/ReviRIVSchalter.h"
#include "devices/cheque/ReviRIVSotomaq.h"
#include "devices/cheque/ReviRIVUrano.h"
#include "devices/cheque/VozuECFCheque.h"
#include "devices/transport/VozuDevice.h"
#include "devices/transport/VozuDeviceLPT.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::devices {

namespace {

template <typename T>
std::unique_ptr<TReviRIVClass> Criar(TReviRIV* AOwner) {
  return std::make_unique<T>(AOwner);
}

struct TModeloInfo {
  TReviRIVModelo Modelo;
  const char* Nome;
  std::unique_ptr<TReviRIVClass> (*Criar)(TReviRIV*);
};

// One line per model, in the enumeration's order.
constexpr TModeloInfo cModelos[] = {
    {TReviRIVModelo::chqNenhuma, "chqNenhuma", &Criar<TReviRIVClass>},
    {TReviRIVModelo::chqImpressoraECF, "chqImpressoraECF", &Criar<TReviRIVImpressoraECF>},
    {TReviRIVModelo::chqImpressoraComum, "chqImpressoraComum", &Criar<TReviRIVImpressoraComum>},
    {TReviRIVModelo::chqBematech, "chqBematech", &Criar<TReviRIVBematech>},
    {TReviRIVModelo::chqChronos, "chqChronos", &Criar<TReviRIVChronos>},
    {TReviRIVModelo::chqSchalter, "chqSchalter", &Criar<TReviRIVSchalter>},
    {TReviRIVModelo::chqPerto, "chqPerto", &Criar<TReviRIVPerto>},
    {TReviRIVModelo::chqSotomaq, "chqSotomaq", &Criar<TReviRIVSotomaq>},
    {TReviRIVModelo::chqUrano, "chqUrano", &Criar<TReviRIVUrano>},
    {TReviRIVModelo::chqElgin, "chqElgin", &Criar<TReviRIVElgin>},
    {TReviRIVModelo::chqMenno, "chqMenno", &Criar<TReviRIVMenno>},
};

const TModeloInfo& Info(TReviRIVModelo AValue) { return cModelos[static_cast<size_t>(AValue)]; }

}  // namespace

const char* ReviRIVModeloNome(TReviRIVModelo AValue) { return Info(AValue).Nome; }

TReviRIV::TReviRIV(vero::rtl::TComponent* AOwner) : vero::foundation::TVozuComponent(AOwner) {
  fDevice = std::make_unique<TVozuDevice>(this);
  fDevice->SetName("VozuDevice");
  fDevice->SetPorta("COM1");
  fDevice->SetTimeOut(1);
  fModelos = std::make_unique<TReviRIVModelos>();
  fRIV = std::make_unique<TReviRIVClass>(this);
}

TReviRIV::~TReviRIV() {
  try {
    Desativar();
  } catch (...) {
    // A port that fails to close must not stop the clean-up.
  }
  if (fECF) fECF->RemoveFreeNotification(this);
  fRIV.reset();
  fDevice.reset();
  fModelos.reset();
}

void TReviRIV::SetAtivo(bool AValue) {
  if (AValue)
    Ativar();
  else
    Desativar();
}

void TReviRIV::Ativar() {
  if (fAtivo) return;
  if (fModelo == TReviRIVModelo::chqNenhuma) throw vero::rtl::Exception("Modelo não definido");
  fRIV->Ativar();
  fAtivo = true;
}

void TReviRIV::Desativar() {
  if (!fAtivo) return;
  fRIV->Desativar();
  fAtivo = false;
}

void TReviRIV::SetModelo(TReviRIVModelo AValue) {
  if (AValue == fModelo) return;
  if (fAtivo) throw vero::rtl::Exception("Não é possível mudar o Modelo com ReviRIV Ativo");
  const std::string banco = fRIV->Banco();
  const double valor = fRIV->Valor();
  const vero::rtl::TDateTime data = fRIV->Data();
  const std::string cidade = fRIV->Cidade();
  const std::string favorecido = fRIV->Favorecido();
  const std::string observacao = fRIV->Observacao();
  const uint16_t pagina = fRIV->PaginaDeCodigo();

  fRIV.reset();
  fRIV = Info(AValue).Criar(this);
  fRIV->SetBanco(banco);
  fRIV->SetValor(valor);
  fRIV->SetData(data);
  fRIV->SetCidade(cidade);
  fRIV->SetFavorecido(favorecido);
  fRIV->SetObservacao(observacao);
  fRIV->SetPaginaDeCodigo(pagina);

  fModelo = AValue;
  if (fModelo == TReviRIVModelo::chqImpressoraECF)
    SetPorta("");
  else
    SetECF(nullptr);
}

std::string TReviRIV::Porta() const { return fDevice->Porta(); }

void TReviRIV::SetPorta(const std::string& AValue) {
  fDevice->SetPorta(fModelo == TReviRIVModelo::chqImpressoraECF ? std::string() : AValue);
}

void TReviRIV::SetECF(TVozuECFCheque* AValue) {
  if (AValue == fECF) return;
  if (fECF) fECF->RemoveFreeNotification(this);
  fECF = AValue;
  fRIV->SetECF(AValue);
  if (AValue) {
    SetModelo(TReviRIVModelo::chqImpressoraECF);
    AValue->FreeNotification(this);
  }
}

void TReviRIV::Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation AOperation) {
  vero::foundation::TVozuComponent::Notification(AComponent, AOperation);
  // The removed component may no longer be of its derived class: compare pointers.
  if (AOperation == vero::rtl::TOperation::opRemove && fECF &&
      AComponent == static_cast<vero::rtl::TComponent*>(fECF)) {
    fECF = nullptr;
    if (fRIV) fRIV->SetECF(nullptr);
  }
}

uint16_t TReviRIV::PaginaDeCodigo() const { return fRIV->PaginaDeCodigo(); }
void TReviRIV::SetPaginaDeCodigo(uint16_t AValue) { fRIV->SetPaginaDeCodigo(AValue); }
std::string TReviRIV::Banco() const { return fRIV->Banco(); }
void TReviRIV::SetBanco(const std::string& AValue) { fRIV->SetBanco(AValue); }
double TReviRIV::Valor() const { return fRIV->Valor(); }
void TReviRIV::SetValor(double AValue) { fRIV->SetValor(AValue); }
vero::rtl::TDateTime TReviRIV::Data() const { return fRIV->Data(); }
void TReviRIV::SetData(vero::rtl::TDateTime AValue) { fRIV->SetData(AValue); }
std::string TReviRIV::Cidade() const { return fRIV->Cidade(); }
void TReviRIV::SetCidade(const std::string& AValue) { fRIV->SetCidade(AValue); }
std::string TReviRIV::Favorecido() const { return fRIV->Favorecido(); }
void TReviRIV::SetFavorecido(const std::string& AValue) { fRIV->SetFavorecido(AValue); }
std::string TReviRIV::Observacao() const { return fRIV->Observacao(); }
void TReviRIV::SetObservacao(const std::string& AValue) { fRIV->SetObservacao(AValue); }
vero::rtl::TDateTime TReviRIV::BomPara() const { return fRIV->BomPara(); }
void TReviRIV::SetBomPara(vero::rtl::TDateTime AValue) { fRIV->SetBomPara(AValue); }
std::string TReviRIV::ModeloStr() const { return fRIV->ModeloStr(); }
std::string TReviRIV::CMC7() const { return fRIV->CMC7(); }

template <typename F>
void TReviRIV::Temporariamente(F AOperacao) {
  const bool estava = fAtivo;
  // Every command opens the port for itself: a file port restarted at each
  // opening would keep only the last command's output.
  TVozuDeviceLPT& arquivo = fDevice->DeviceLPT();
  const bool recomecar = arquivo.RecomecarArquivo;
  if (!estava) arquivo.RecomecarArquivo = false;
  struct Restaurar {
    TVozuDeviceLPT& a;
    bool v;
    ~Restaurar() { a.RecomecarArquivo = v; }
  } restaurar{arquivo, recomecar};
  Ativar();
  try {
    AOperacao();
  } catch (...) {
    if (!estava) Desativar();
    throw;
  }
  if (!estava) Desativar();
}

bool TReviRIV::ChequePronto() {
  bool r = false;
  Temporariamente([&] { r = fRIV->GetChequePronto(); });
  return r;
}

void TReviRIV::ImprimirCheque() {
  Temporariamente([&] { fRIV->ImprimirCheque(); });
}
void TReviRIV::ImprimirLinha(const std::string& AString) {
  Temporariamente([&] { fRIV->ImprimirLinha(AString); });
}
void TReviRIV::ImprimirVerso(const vero::rtl::TStringList& AStringList) {
  Temporariamente([&] { fRIV->ImprimirVerso(AStringList); });
}
void TReviRIV::TravarCheque() {
  Temporariamente([&] { fRIV->TravarCheque(); });
}
void TReviRIV::DestravarCheque() {
  Temporariamente([&] { fRIV->DestravarCheque(); });
}

}  // namespace vero::devices
