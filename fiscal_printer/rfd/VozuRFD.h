#pragma once
// The RFD component: for each fiscal printer a folder under DirRFD with its
// state ("VozuRFD.ini"), the day's logs of receipts, items, documents and
// payments (each line closed by its hash), and at the end of the movement
// day the signed day file built from those logs and the Z-reduction data.
// It is linked both ways with the fiscal-printer component, which calls it
// during every sale and document and answers its questions (counters,
// serial number, dates).
//
// Every file it writes goes through a temporary file renamed over the old
// one: a crash leaves the old file or the new one, never half of either.
// The logs and the day file are 8-bit (Windows-1252); the state files hold
// the program's UTF-8.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "fiscal_printer/ecf/VozuECFLigacoes.h"
#include "fiscal_printer/paf/VozuEAD.h"
#include "fiscal_printer/rfd/VozuRFDCupom.h"
#include "foundation/base/VozuComponent.h"
#include "foundation/base/VozuException.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer {

class TVozuECF;

// A folder that could not be created.
class EVozuRFDDirInvalido : public vero::foundation::EVozuException {
 public:
  using EVozuException::EVozuException;
};
// The software house's data are incomplete.
class EVozuRFDSH_Invalido : public vero::foundation::EVozuException {
 public:
  using EVozuException::EVozuException;
};
// "VozuRFD.ini" lacks the taxpayer, user or identifier data.
class EVozuRFDINIIncompleto : public vero::foundation::EVozuException {
 public:
  using EVozuException::EVozuException;
};

using TVozuRFDGetKeyHashLog = std::function<void(std::string& Chave)>;
using TVozuRFDCalcHashLog = std::function<void(const std::string& Linha, std::string& Hash)>;

inline constexpr const char* kVersaoAtoCotepePadrao = "PC5207 01.00.00";

class TVozuRFD : public vero::foundation::TVozuComponent, public EcfRfd {
 public:
  explicit TVozuRFD(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuRFD() override;

  // ---- the link with the printer component ----
  vero::rtl::TComponent& Componente() override { return *this; }
  TVozuECF* ECF() const override { return fECF; }
  void SetECF(TVozuECF* AECF) override;
  // For hosts that hold components by their base: anything but a printer
  // component is refused.
  void SetECFComponente(vero::rtl::TComponent* AComponente);

  // ---- life cycle ----
  bool Ativo() const override { return fAtivo; }
  void Ativar() override;
  void Desativar() override;
  void VerificaParametros() override { VerificarParametros(); }
  void VerificarParametros();

  // ---- the operations the printer component calls ----
  void AbreCupom() override;
  void VendeItem(const std::string& Codigo, const std::string& Descricao, double Qtd, double ValorUnit,
                 const std::string& Unidade, double ValorDescAcres, const std::string& Aliquota) override;
  void SubTotalizaCupom(double DescontoAcrescimo) override;
  void EfetuaPagamento(const std::string& Descricao, double Valor) override;
  void FechaCupom() override;
  void CancelaItemVendido(int NumItem) override;
  void CancelaCupom(int COO) override;
  void Documento(const std::string& Denominacao) override;
  void ReducaoZ(const std::string& DadosReducaoZ) override;

  // ---- settings ----
  // Without a folder part the name is taken in the program's folder.
  std::string DirRFD();
  void SetDirRFD(const std::string& AValue);
  bool IgnoraEcfMfd() const override { return fIgnoraEcfMfd; }
  void SetIgnoraEcfMfd(bool AValue) { fIgnoraEcfMfd = AValue; }

  const std::string& SH_RazaoSocial() const { return fSH_RazaoSocial; }
  void SetSH_RazaoSocial(const std::string& AValue);
  const std::string& SH_CNPJ() const { return fSH_CNPJ; }
  void SetSH_CNPJ(const std::string& AValue);
  const std::string& SH_IE() const { return fSH_IE; }
  void SetSH_IE(const std::string& AValue);
  const std::string& SH_IM() const { return fSH_IM; }
  void SetSH_IM(const std::string& AValue);
  const std::string& SH_NomeAplicativo() const { return fSH_NomeAplicativo; }
  void SetSH_NomeAplicativo(const std::string& AValue);
  const std::string& SH_NumeroAplicativo() const { return fSH_NumeroAplicativo; }
  void SetSH_NumeroAplicativo(const std::string& AValue);
  const std::string& SH_VersaoAplicativo() const { return fSH_VersaoAplicativo; }
  void SetSH_VersaoAplicativo(const std::string& AValue);
  const std::string& SH_COO() const { return fSH_COO; }
  void SetSH_COO(const std::string& AValue);
  const std::string& SH_Linha1() const { return fSH_Linha1; }
  void SetSH_Linha1(const std::string& AValue);
  const std::string& SH_Linha2() const { return fSH_Linha2; }
  void SetSH_Linha2(const std::string& AValue);

  TVozuRFDGetKeyHashLog OnGetKeyHashLog;
  TVozuRFDCalcHashLog OnCalcHashLog;
  // Signs the day's work file in place of the component's own signer.
  TVozuEADCalc OnCalcEAD;
  // The private key of the component's own signer.
  const TVozuEADGetChave& OnGetKeyRSA() const { return fEAD->OnGetChavePrivada; }
  void SetOnGetKeyRSA(TVozuEADGetChave AValue) { fEAD->OnGetChavePrivada = std::move(AValue); }

  // ---- state kept in "VozuRFD.ini" ----
  const std::string& ContribuinteNome() const { return fContribuinteNome; }
  void SetContribuinteNome(const std::string& AValue);
  const std::string& ContribuinteCNPJ() const { return fContribuinteCNPJ; }
  void SetContribuinteCNPJ(const std::string& AValue);
  const std::string& ContribuinteIE() const { return fContribuinteIE; }
  void SetContribuinteIE(const std::string& AValue);
  const std::string& ContribuinteEndereco() const { return fContribuinteEndereco; }
  void SetContribuinteEndereco(const std::string& AValue);
  int32_t NumUsuario = -1;
  vero::rtl::TDateTime DataHoraCadastro = 0;
  int32_t CROCadastro = -1;
  double GTCadastro = -1;
  int32_t CROAtual = 0;
  const std::string& RFDID() const { return fRFDID; }
  void SetRFDID(const std::string& AValue);
  vero::rtl::TDateTime DataHoraSwBasico = 0;
  vero::rtl::TDateTime DiaMov() const { return fDiaMov; }
  // Keeps the date only and renames the day's files after it.
  void SetDiaMov(vero::rtl::TDateTime AValue);
  const std::string& VersaoAtoCotepe() const { return fVersaoAtoCotepe; }
  void SetVersaoAtoCotepe(const std::string& AValue);
  const std::string& NumSerie() const { return fNumSerie; }

  // ---- names ----
  const std::string& DirNumSerie() const { return fDirNumSerie; }
  const std::string& DirLog() const { return fDirLog; }
  const std::string& ArqDia() const { return fArqDia; }
  const std::string& DirArqDia() const { return fDirArqDia; }
  const std::string& ArqDadosRZ() const { return fArqDadosRZ; }
  std::string GetDirRFD();
  std::string GetArqINI() const;
  std::string GetArqRFDID();
  // The day file of a movement date; empty before activation.
  std::string NomeArqRFD(vero::rtl::TDateTime DtMov) const;

  TVozuRFDCupom& Cupom() { return *fCupom; }
  TVozuEAD& EAD() { return *fEAD; }

  void LerINI();
  void GravarINI();

  // ---- the identifier file ----
  // The make, or the make, " | " and the model of an identifier.
  std::string AchaRFDID(const std::string& AID);
  void CriarArqRFDID(const std::string& NomeArq);

  // ---- log lines ----
  std::string CalcHashLinhaLog(const std::string& ALinha);
  // Takes the separator and hash off the line; false when they disagree.
  bool VerificarHashLinhaLog(std::string& ALinha);
  // Appends the lines, each closed by its hash, to a log of DirLog.
  void GravarLinhasLog(const std::string& AArquivo, const std::vector<std::string>& ALinhas);

  // ---- the day file ----
  void GerarArquivoRFD();
  void VerificarMudancaDia();

  // The printer's counters as integers (0 for a text that is no number).
  int32_t ContadorECF(const std::string& ATexto) const;
  std::string NomeLog(const char* ANome) const;

 protected:
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) override;

 private:
  void CriarDiretorio(const std::string& ADir, bool AForcar);
  void CriarArqDadosRZ();
  // The make and the model of RFDID.
  void MarcaModelo(std::string& AMarca, std::string& AModelo);
  void RecalcularNomes();
  TVozuECF& ECFAtivo();
  void ExigeAtivo() const;

  TVozuECF* fECF = nullptr;
  // Kept at link time: the printer component may be half destroyed when
  // its removal notice comes.
  vero::rtl::TComponent* fECFComponente = nullptr;
  bool fAtivo = false;
  bool fIgnoraEcfMfd = true;
  std::string fDirRFD;

  std::string fSH_RazaoSocial, fSH_CNPJ, fSH_IE, fSH_IM, fSH_NomeAplicativo, fSH_NumeroAplicativo,
      fSH_VersaoAplicativo, fSH_COO, fSH_Linha1, fSH_Linha2;

  std::string fContribuinteNome, fContribuinteCNPJ, fContribuinteIE, fContribuinteEndereco;
  std::string fRFDID;
  vero::rtl::TDateTime fDiaMov = 0;
  std::string fVersaoAtoCotepe = kVersaoAtoCotepePadrao;
  std::string fNumSerie;

  std::string fDirNumSerie, fDirLog, fArqDia, fDirArqDia, fArqDadosRZ;

  std::unique_ptr<TVozuRFDCupom> fCupom;
  std::unique_ptr<TVozuEAD> fEAD;
};

}  // namespace vero::fiscal_printer
