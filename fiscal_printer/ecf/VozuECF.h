/*
 * Declares the component an application talks to when it operates a fiscal printer. Calls reach
 * the printer through fECF, which points either at the driver held in fECFProprio or at the driver
 * of a linked software printer, so changing the model or the link redirects later calls. Inline
 * getters follow fECF without a null test, which means it must point at a live driver for as long
 * as callers can reach the component. Besides the driver, the object holds links to companions it
 * does not own and the running texts and totals of the memo image. References handed out from the
 * driver end with that driver.
 */
#pragma once
// The fiscal-printer component: the one front of every fiscal printer. It
// owns the device and one driver chosen by Modelo and forwards each
// operation to the driver's virtual operation of the same name, adding what
// the drivers leave out: the operation's name for the printer log, argument
// checks and rounding, the events around the call (an error event may mark
// a failure handled), the PAF-ECF hooks (AAC grand total, RFD files, EAD),
// the receipt footers and the tape image on a memo.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "devices/transport/VozuTagProcessor.h"
#include "fiscal_printer/base/EcfOwner.h"
#include "fiscal_printer/base/EcfVinculoVirtual.h"
#include "fiscal_printer/base/VozuECFClass.h"
#include "fiscal_printer/ecf/VozuECFLigacoes.h"
#include "foundation/base/VozuComponent.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"

namespace vero::devices {
class TVozuDevice;
}

namespace vero::fiscal_printer {

class TVozuAAC;
class TVozuEAD;
// Declared ahead of the class because the notification type below takes TVozuECF by reference, and
// the class in turn has members of that type.
class TVozuECF;

using TVozuECFEventoOnError = std::function<void(bool& Tratado)>;
using TVozuECFNotify = std::function<void(TVozuECF& Sender)>;
using TVozuECFOnAbreCupom =
    std::function<void(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco)>;
using TVozuECFOnVendeItem = std::function<void(
    const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaICMS, double Qtd,
    double ValorUnitario, double ValorDescontoAcrescimo, const std::string& Unidade,
    const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo)>;
using TVozuECFOnSubtotalizaCupom =
    std::function<void(double DescontoAcrescimo, const std::string& MensagemRodape)>;
using TVozuECFOnEfetuaPagamento = std::function<void(const std::string& CodFormaPagto, double Valor,
                                                     const std::string& Observacao, bool ImprimeVinculado)>;
using TVozuECFOnFechaCupom = std::function<void(const std::string& Observacao, int32_t IndiceBMP)>;
using TVozuECFOnCancelaItem = std::function<void(int32_t NumItem)>;
using TVozuECFOnSangria = std::function<void(double Valor, const std::string& Obs, const std::string& DescricaoCNF,
                                             const std::string& DescricaoFPG)>;
using TVozuECFOnRelatorioGerencial = std::function<void(int32_t Indice)>;
using TVozuECFOnErrorAbreRelatorioGerencial = std::function<void(bool& Tratado, int32_t Indice)>;
using TVozuECFOnChangeEstado = std::function<void(TVozuECFEstado EstadoAnterior, TVozuECFEstado EstadoAtual)>;
using TVozuECFBobinaAdicionaLinhas = std::function<void(const std::string& Linhas, const std::string& Operacao)>;
using TVozuECFPAFCalcEAD = std::function<void(const std::string& Arquivo)>;
using TVozuECFPAFGetChave = std::function<void(std::string& Chave)>;

// Methods marked override can also be called through one of the two bases, so their signatures
// cannot change here alone. The raw pointers to companions and to the current driver make the
// object unsuitable for a plain memberwise copy; the unique_ptr members already rule copying out.
class TVozuECF : public vero::foundation::TVozuComponent, public EcfVinculoVirtual {
 public:
  // CriarDriver is virtual, but a call made while this constructor runs resolves to this class's
  // version, even when a derived class is being built. A driver supplied by a derived override can
  // therefore only come in after construction, for example through a later SetModelo.
  explicit TVozuECF(vero::rtl::TComponent* AOwner = nullptr);
  // Has to be defined where TVozuDevice and TVozuEAD are complete types. This header only
  // forward-declares them, and the unique_ptr members need the full type to delete what they hold;
  // the same goes for the constructor, which must be able to destroy members if it throws.
  ~TVozuECF() override;

  // ================= life cycle and settings =================
  void Ativar();
  void Desativar() override;
  // Answers from the stored flag alone, with no exchange with the printer. A printer switched off
  // after activation does not change this result by itself; EmLinha is the separate question.
  bool Ativo() const override { return fAtivo; }
  void SetAtivo(bool AValue);

  TVozuECFModelo Modelo() const override { return fModelo; }
  // A change of model can replace the driver object, so references obtained earlier through ECF,
  // Consumidor or InfoRodapeCupom must be fetched again afterwards. Under ecfECFVirtual the driver
  // comes from the linked software printer instead of from CriarDriver.
  void SetModelo(TVozuECFModelo AValue) override;
  std::string ModeloStr();

  // The component keeps ownership through fDevice, so callers must not delete the pointer or keep
  // it beyond the component's life.
  vero::devices::TVozuDevice* Device() override { return fDevice.get(); }
  // Dereferences fECF with no null test, as do the inline getters below. Code that swaps drivers
  // must not let any of them run between releasing the old driver and setting the new one.
  TVozuECFClass& ECF() { return *fECF; }
  TVozuECFConfigBarras& ConfigBarras() override { return fConfigBarras; }
  vero::devices::TVozuTagProcessor& TagProcessor() { return fTagProcessor; }

  std::string Porta() const;
  void SetPorta(const std::string& AValue);
  int32_t TimeOut() const;
  void SetTimeOut(int32_t AValue);
  int32_t TempoInicioMsg() const;
  void SetTempoInicioMsg(int32_t AValue);
  const std::string& Operador() const;
  void SetOperador(const std::string& AValue);
  int32_t DecimaisPreco() const;
  void SetDecimaisPreco(int32_t AValue);
  int32_t DecimaisQtd() const;
  void SetDecimaisQtd(int32_t AValue);
  // The driver takes the object (and frees the one it held).
  void SetInfoRodapeCupom(std::unique_ptr<TVozuECFRodape> AValue);
  // The object belongs to the driver. SetInfoRodapeCupom frees the one held before, so a reference
  // taken earlier dangles after that call.
  TVozuECFRodape& InfoRodapeCupom() { return fECF->InfoRodapeCupom(); }
  TVozuECFConsumidor& Consumidor() { return fECF->Consumidor(); }

  bool QuebraLinhaRodape = false;
  bool GavetaSinalInvertido = false;
  bool VerificarApenasNumeroSerieNoAAC = false;
  bool IdentificarOperadorPendente = true;
  std::string NumSerieAAC;

  // Reads a field the driver already holds, as MFD, Termica and IdentificaConsumidorRodape do, so
  // it costs no command and can be called freely. The value is only as fresh as the driver's last
  // update of it.
  int32_t Colunas() const { return fECF->Colunas; }
  bool AguardandoResposta() const { return fECF->AguardandoResposta(); }
  bool MFD() const { return fECF->MFD; }
  bool Termica() const { return fECF->Termica; }
  bool IdentificaConsumidorRodape() const { return fECF->IdentificaConsumidorRodape; }
  const std::string& RFDID() const { return fECF->RFDID; }
  // Returns a reference into the driver, not a copy. Copy the string if it must survive the next
  // command, since the driver may then overwrite it; the same holds for RespostaComando and
  // ComandoLOG.
  const std::string& ComandoEnviado() const { return fECF->ComandoEnviado; }
  const std::string& RespostaComando() const { return fECF->RespostaComando; }
  const std::string& ComandoLOG() const { return fECF->ComandoLOG; }
  void SetComandoLOG(const std::string& AValue);
  bool EmLinha(int32_t lTimeOut = 1);
  // The test button's summary of the printer, shown through the operator's
  // screen and returned; the active state is left as it was.
  std::string ExibeDadosImpressora();

  // ================= registers =================
  vero::rtl::TDateTime DataHora() override;
  // The counters come back as text, so convert them before comparing or ordering: as strings, "9"
  // sorts after "10". Some operations below want a number instead, such as CancelaCupom and the
  // COO ranges, while AbreCupomVinculado takes the COO as text.
  std::string NumCupom() override;
  std::string NumECF() override;
  std::string NumLoja() override;
  std::string NumSerie() override;
  std::string NumSerieMFD() override;
  std::string NumVersao();
  std::string NumReducoesZRestantes();
  std::string NumCRO() override;
  std::string NumCCF() override;
  std::string NumGNF() override;
  std::string NumGNFC() override;
  std::string NumGRG() override;
  std::string NumCDC() override;
  std::string NumCFC() override;
  std::string NumCFD() override;
  std::string NumNCN() override;
  std::string NumCCDC() override;
  std::string NumCRZ() override;
  std::string NumCOOInicial() override;
  int32_t NumUltimoItem();
  std::string CNPJ();
  std::string IE();
  std::string IM();
  std::string Cliche();
  std::string UsuarioAtual();
  vero::rtl::TDateTime DataHoraSB();
  std::string SubModeloECF();
  std::string PAF();
  vero::rtl::TDateTime DataMovimento() override;
  vero::rtl::TDateTime DataHoraUltimaReducaoZ();
  double GrandeTotal() override;
  double VendaBruta() override;
  double TotalTroco();
  double TotalAcrescimos() override;
  double TotalCancelamentos() override;
  double TotalCancelamentosEmAberto() override;
  double TotalDescontos() override;
  double TotalSubstituicaoTributaria() override;
  double TotalNaoTributado() override;
  double TotalIsencao() override;
  double TotalNaoFiscal() override;
  double TotalAcrescimosISSQN() override;
  double TotalCancelamentosISSQN() override;
  double TotalDescontosISSQN() override;
  double TotalIsencaoISSQN() override;
  double TotalNaoTributadoISSQN() override;
  double TotalSubstituicaoTributariaISSQN() override;
  double TotalAcrescimosOPNF() override;
  double TotalCancelamentosOPNF() override;
  double TotalDescontosOPNF() override;
  std::string DadosReducaoZ();
  std::string DadosUltimaReducaoZ();
  TVozuECFEstado Estado();
  bool PoucoPapel();
  bool HorarioVerao();
  bool Arredonda();
  TVozuECFTipoDocumento TipoUltimoDocumento();
  bool ParamDescontoISSQN();
  std::string MFAdicional();
  double Subtotal();
  double TotalPago();

  // ================= fiscal receipt =================
  void AbreCupom(const std::string& CPF_CNPJ = "", const std::string& Nome = "", const std::string& Endereco = "",
                 bool ModoPreVenda = false);
  void IdentificaConsumidor(const std::string& CPF_CNPJ, const std::string& Nome = "",
                            const std::string& Endereco = "");
  // There is no return value or output parameter, so a refusal can reach the caller only as an
  // exception. Code that wants to ask without failing has to catch it.
  void TestaPodeAbrirCupom();
  void LegendaInmetroProximoItem();
  // A printer that truncates can total an item differently from a program that rounds. For Qtd
  // 1.237 at 3.19 the product is 3.94603: rounded it is 3.95, truncated 3.94. ArredondarPorQtd
  // exists for that gap; a quantity of 1.239 gives 3.95241, which truncates to 3.95.
  // CodDepartamento is the one argument that the before and after events do not carry.
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaICMS,
                 double Qtd, double ValorUnitario, double ValorDescontoAcrescimo = 0, const std::string& Unidade = "",
                 const std::string& TipoDescontoAcrescimo = "%", const std::string& DescontoAcrescimo = "D",
                 int32_t CodDepartamento = -1);
  // The last two text arguments stand in the opposite order from VendeItem: here DescontoAcrescimo
  // ("D") comes before TipoDescontoAcrescimo ("%"). Both are strings, so swapping them compiles
  // without a warning and passes "%" where "D" is expected.
  void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo = 0, const std::string& DescontoAcrescimo = "D",
                                     const std::string& TipoDescontoAcrescimo = "%", int32_t NumItem = 0);
  void CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto = "D");
  void CancelaItemVendido(int32_t NumItem);
  void CancelaItemVendidoParcial(int32_t NumItem, double Quantidade);
  void SubtotalizaCupom(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "");
  // Takes a single char, while CancelaDescontoAcrescimoItem takes a string for the same kind of
  // argument. Write 'D' here and "D" there.
  void CancelaDescontoAcrescimoSubTotal(char TipoAcrescimoDesconto);
  // CodMeioPagamento is not part of the event signature, so handlers of OnAntesEfetuaPagamento and
  // OnDepoisEfetuaPagamento see the form of payment, the value, the note and ImprimeVinculado, but
  // not this code.
  void EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao = "",
                       bool ImprimeVinculado = false, int32_t CodMeioPagamento = 0);
  void EstornaPagamento(const std::string& CodFormaPagtoEstornar, const std::string& CodFormaPagtoEfetivar,
                        double Valor, const std::string& Observacao = "");
  void FechaCupom(const std::string& Observacao = "", int32_t IndiceBMP = 0);
  // The before and after events receive only the component, not NumCOOCancelar, so a handler
  // cannot learn from its arguments which receipt was asked for.
  void CancelaCupom(int32_t NumCOOCancelar = 0);
  void CancelaImpressaoCheque();

  // ================= footers =================
  std::string GetRodapePaf();
  std::string GetRodapePostos();
  std::string GetRodapeRestaurante();
  std::string GetRodapeUF();
  std::string GetRodapeImposto();
  std::string GetQuebraLinha(const std::string& ATexto) const;

  // ================= non-fiscal receipts =================
  void NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                         const std::string& Obs = "", int32_t IndiceBMP = 0);
  void AbreNaoFiscal(const std::string& CPF_CNPJ = "", const std::string& Nome = "",
                     const std::string& Endereco = "") override;
  // Default arguments are chosen by the static type of the caller's expression, not by the
  // override that runs. A call through a base uses the defaults written in that base, so a default
  // changed only here would make the two kinds of call behave differently. This applies to the
  // other overrides with defaults too.
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs = "") override;
  void SubtotalizaNaoFiscal(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "") override;
  void EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor, const std::string& Observacao = "",
                                bool ImprimeVinculado = false) override;
  void FechaNaoFiscal(const std::string& Observacao = "", int32_t IndiceBMP = 0) override;
  void CancelaNaoFiscal() override;
  void CancelaItemNaoFiscal(int32_t NumItem);
  // Shares its argument list with Suprimento; OperacaoCaixa takes the same values plus ASangria,
  // which tells the two apart. IndiceBMP is left out of the events of both.
  void Sangria(double Valor, const std::string& Obs, const std::string& DescricaoCNF = "",
               const std::string& DescricaoFPG = "", int32_t IndiceBMP = 0);
  void Suprimento(double Valor, const std::string& Obs, const std::string& DescricaoCNF = "",
                  const std::string& DescricaoFPG = "", int32_t IndiceBMP = 0);
  int32_t EstornaCCD(bool Todos = true);

  // ================= readings and memory files =================
  void LeituraX();
  void LeituraXSerial(vero::rtl::TStringList& Linhas);
  void LeituraXSerial(const std::string& NomeArquivo);
  // Within the body, the parameter DataHora hides the method DataHora, so reading the printer's
  // clock there needs this->DataHora(). The default 0 stands for a call in which no moment was
  // given.
  void ReducaoZ(vero::rtl::TDateTime DataHora = 0);
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada = false);
  void LeituraMemoriaFiscalData(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                                bool Simplificada = false);
  // Linhas is passed by non-const reference and receives the reading, while the overload further
  // down takes a file name in the same position. Ranges by date have their own names ending in
  // Data, which keeps counter numbers and dates from competing in overload resolution.
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, vero::rtl::TStringList& Linhas,
                                  bool Simplificada = false);
  void LeituraMemoriaFiscalSerialData(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                                      vero::rtl::TStringList& Linhas, bool Simplificada = false);
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, const std::string& NomeArquivo,
                                  bool Simplificada = false);
  void LeituraMemoriaFiscalSerialData(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                                      const std::string& NomeArquivo, bool Simplificada = false);
  void LeituraMFDSerialData(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                            vero::rtl::TStringList& Linhas, TVozuECFTipoDocumentoSet Documentos);
  void LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, vero::rtl::TStringList& Linhas,
                        TVozuECFTipoDocumentoSet Documentos);
  void LeituraMFDSerialData(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                            const std::string& NomeArquivo, TVozuECFTipoDocumentoSet Documentos);
  void LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                        TVozuECFTipoDocumentoSet Documentos);
  void EspelhoMFD_DLLData(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                          const std::string& NomeArquivo, TVozuECFTipoDocumentoSet Documentos);
  void EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                      TVozuECFTipoDocumentoSet Documentos);
  void ArquivoMFD_DLLData(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                          const std::string& NomeArquivo, TVozuECFTipoDocumentoSet Documentos,
                          TVozuECFFinalizaArqMFD Finalidade);
  // ContInicial and ContFinal have no fixed unit: TipoContador says which counter they refer to.
  // The same pair, say 10 to 20, selects different documents under another counter type, so the
  // three values must be chosen together.
  void ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                      TVozuECFTipoDocumentoSet Documentos, TVozuECFFinalizaArqMFD Finalidade,
                      int32_t TipoContador);
  void ArquivoMF_Binario_DLL(const std::string& NomeArquivo);
  void ArquivoMFD_Binario_DLL(const std::string& NomeArquivo);
  void ArquivoMFD_Binario_DLL(const std::string& NomeArquivo, vero::rtl::TDateTime DataInicial,
                              vero::rtl::TDateTime DataFinal);
  // Inside the class this member hides the free function of the same name declared at the end of
  // the header, so a method that wants the free one must qualify it with the namespace. In the
  // day, month and year digits, values above 9 continue with letters: day 31 is V and month 12 is
  // C, so each takes one character.
  std::string NomeArqCAT52(const std::string& ARFDID, const std::string& ANumSerie,
                           vero::rtl::TDateTime AData) override;
  bool AssinaArquivo(const std::string& NomeArquivo);

  void PafMf_Lmfc_Impressao(int32_t CRZInicial, int32_t CRZFinal);
  void PafMf_Lmfc_ImpressaoData(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal);
  void PafMf_Lmfs_Impressao(int32_t CRZInicial, int32_t CRZFinal);
  void PafMf_Lmfs_ImpressaoData(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal);
  void PafMf_Lmfc_Espelho(int32_t CRZInicial, int32_t CRZFinal, const std::string& PathArquivo);
  void PafMf_Lmfc_EspelhoData(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                              const std::string& PathArquivo);
  void PafMf_Lmfs_Espelho(int32_t CRZInicial, int32_t CRZFinal, const std::string& PathArquivo);
  void PafMf_Lmfs_EspelhoData(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                              const std::string& PathArquivo);
  void PafMf_Lmfc_Cotepe1704(int32_t CRZInicial, int32_t CRZFinal, const std::string& PathArquivo);
  void PafMf_Lmfc_Cotepe1704Data(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                                 const std::string& PathArquivo);
  // This range counts COO numbers, while the Lmfc and Lmfs operations above count CRZ numbers.
  // Both are plain int32_t, so the compiler does not notice a range of the wrong counter.
  void PafMf_Mfd_Espelho(int32_t COOInicial, int32_t COOFinal, const std::string& PathArquivo);
  void PafMf_Mfd_EspelhoData(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                             const std::string& PathArquivo);
  void PafMf_Mfd_Cotepe1704(int32_t COOInicial, int32_t COOFinal, const std::string& PathArquivo);
  void PafMf_Mfd_Cotepe1704Data(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                                const std::string& PathArquivo);
  void PafMf_GerarCat52(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                        const std::string& DirArquivos);
  void PafMF_ArqMF_Binario(const std::string& NomeArquivo, bool Assinar = true);
  // The two dates stand before Assinar, so a second argument binds to DataInicial, whereas in
  // PafMF_ArqMF_Binario it binds to Assinar. To turn signing off here, both dates must be written
  // out, with 0 for those not wanted.
  void PafMF_ArqMFD_Binario(const std::string& NomeArquivo, vero::rtl::TDateTime DataInicial = 0,
                            vero::rtl::TDateTime DataFinal = 0, bool Assinar = true);

  // ================= tables =================
  TVozuECFAliquotas& Aliquotas();
  void CarregaAliquotas() override;
  void LerTotaisAliquota() override;
  // Takes the text by non-const reference, so the search may rewrite the caller's variable, and a
  // literal or temporary is not accepted. Pass a copy if the original text is still needed. The
  // result is a pointer: test it for null before use.
  TVozuECFAliquota* AchaICMSAliquota(std::string& AAliquota);
  TVozuECFAliquota* AchaICMSAliquota(double AAliquota, char Tipo = ' ');
  void ProgramaAliquota(double AAliquota, char Tipo = 'T', const std::string& Posicao = "");
  void CarregaTotalizadoresNaoTributados() override;
  TVozuECFFormasPagamento& FormasPagamento();
  void CarregaFormasPagamento() override;
  void LerTotaisFormaPagamento() override;
  // Three bools in a row are easy to misplace. The defaults ask for an inexact match that ignores
  // case but respects accents; AchaRGDescricao and AchaCNFDescricao offer no accent option at all.
  TVozuECFFormaPagamento* AchaFPGDescricao(const std::string& Descricao, bool BuscaExata = false,
                                           bool IgnorarCase = true, bool IgnorarAcentos = false);
  TVozuECFFormaPagamento* AchaFPGIndice(const std::string& Indice);
  // Descricao is a non-const reference, as in the other Programa methods that take a description,
  // so the caller's variable may come back changed. Use its value after the call, not one saved
  // before, when looking the entry up.
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado = true, const std::string& Posicao = "");
  TVozuECFRelatoriosGerenciais& RelatoriosGerenciais();
  void CarregaRelatoriosGerenciais() override;
  void LerTotaisRelatoriosGerenciais();
  TVozuECFRelatorioGerencial* AchaRGDescricao(const std::string& Descricao, bool BuscaExata = false,
                                              bool IgnorarCase = true);
  void ProgramaRelatoriosGerenciais(std::string& Descricao, const std::string& Posicao = "");
  TVozuECFComprovantesNaoFiscais& ComprovantesNaoFiscais();
  void CarregaComprovantesNaoFiscais() override;
  void LerTotaisComprovanteNaoFiscal() override;
  TVozuECFComprovanteNaoFiscal* AchaCNFDescricao(const std::string& Descricao, bool BuscaExata = false,
                                                 bool IgnorarCase = true);
  TVozuECFComprovanteNaoFiscal* AchaCNFIndice(const std::string& Indice);
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo = "",
                                    const std::string& Posicao = "");
  TVozuECFUnidadesMedida& UnidadesMedida();
  void CarregaUnidadesMedida() override;
  void ProgramaUnidadeMedida(std::string& Descricao);

  // ================= reports, linked receipts, tags, code pages =================
  void AbreRelatorioGerencial(int32_t Indice = 0) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP = 0) override;
  void RelatorioGerencial(const vero::rtl::TStringList& Relatorio, int32_t Vias = 1, int32_t Indice = 0);
  void FechaRelatorio() override;
  void PulaLinhas(int32_t NumLinhas = 0) override;
  void CortaPapel(bool CorteParcial = false) override;
  // A plain overload without CodComprovanteNaoFiscal. Only the four-argument form below overrides
  // a base method, so calls through the base always name the non-fiscal receipt explicitly.
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto, double Valor);
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  void CupomVinculado(const std::string& COO, const std::string& CodFormaPagto, double Valor,
                      const vero::rtl::TStringList& Relatorio, int32_t Vias = 1);
  void CupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                      const std::string& CodComprovanteNaoFiscal, double Valor,
                      const vero::rtl::TStringList& Relatorio, int32_t Vias = 1);
  void SegundaViaVinculado();
  void ReimpressaoVinculado();
  std::string DecodificarTagsFormatacao(const std::string& AString, bool CodificarPaginaDeCodigo = true);
  std::string CodificarPaginaDeCodigoECF(const std::string& ATexto);
  std::string DecodificarPaginaDeCodigoECF(const std::string& ATexto);
  int32_t IndiceRelatorioGerencial = 0;

  // ================= memo echo =================
  TVozuECFMemoBobina* MemoBobina() const { return fMemoBobina; }
  // Stores a plain pointer without taking ownership, so the memo must outlive its use here, or be
  // replaced with nullptr before it is destroyed.
  void SetMemoBobina(TVozuECFMemoBobina* AValue);
  vero::rtl::TStringList& MemoParams() { return fMemoParams; }
  void SetMemoParams(const vero::rtl::TStringList& AValue) { fMemoParams.Assign(AValue); }
  TVozuECFBobinaAdicionaLinhas OnBobinaAdicionaLinhas;
  // The memo image has two possible outlets, a memo object and the OnBobinaAdicionaLinhas handler,
  // and one of them is enough. Test this rather than fMemoBobina alone, or an application that
  // only sets the handler would get no lines.
  bool MemoAssigned() const { return fMemoBobina != nullptr || static_cast<bool>(OnBobinaAdicionaLinhas); }

  int32_t MemoColunas = 48;
  bool MemoHTML = true;
  int32_t MemoHTMLTitleSize = 2;
  std::string MemoHTMLFont = "<font size=\"2\" face=\"Lucida Console\">";
  std::string MemoCabecalho;
  std::string MemoRodape;
  std::string MemoCabecalhoItem;
  std::string MemoOperacao;
  // The mask is 96 characters long, exactly two lines of the default 48 columns. The first line is
  // 3 + 1 + 14 + 1 + 29 = 48, which is why the D field runs straight into the Q field with no
  // space: the line breaks there. The second is 8 + 1 + 2 + 3 + 13 + 1 + 6 + 1 + 13 = 48. Changing
  // MemoColunas or the width of one field means measuring the mask again.
  std::string MemoMascaraItem =
      "III CCCCCCCCCCCCCC DDDDDDDDDDDDDDDDDDDDDDDDDDDDDQQQQQQQQ UU x VVVVVVVVVVVVV AAAAAA TTTTTTTTTTTTT";
  // The item count and the two totals that follow belong to the memo image and live between calls.
  // They are separate from the Subtotal and TotalPago methods, so they must be reset for each
  // receipt or amounts would run on from the one before.
  int32_t MemoItens = 0;
  double MemoSubTotal = 0;
  double MemoTotalPago = 0;

  void MemoLeParams();
  void MemoInicializaCupom();
  void MemoTitulo(const std::string& ATitulo);
  void MemoAdicionaLinha(const std::string& ALinhas);
  std::string MemoTraduzCode(const std::string& ALinha);
  void MemoSubtotaliza(double DescontoAcrescimo);
  // Takes the description of the form of payment, while EfetuaPagamento receives its code, so the
  // caller has to look the entry up first, for example with AchaFPGIndice.
  void MemoEfetuaPagamento(const std::string& Descricao, double Valor, const std::string& Observacao);

  // ================= printer search =================
  bool AcharECF(bool ProcuraModelo = true, bool ProcuraPorta = true, int32_t ATimeOut = 3);
  bool AcharPorta(int32_t ATimeOut = 3);
  bool ProcurandoECF = false;
  bool ProcurandoPorta = false;

  // ================= direct commands and the rest =================
  std::string EnviaComando(const std::string& cmd);
  std::string EnviaComando(const std::string& cmd, int32_t lTimeOut);
  // In the body the parameter ReducaoZ hides the method of that name, so calling the method there
  // needs this->ReducaoZ().
  void CorrigeEstadoErro(bool ReducaoZ = true);
  bool ChequePronto();
  void ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido, const std::string& Cidade,
                     vero::rtl::TDateTime Data, const std::string& Observacao = "");
  std::string LeituraCMC7();
  void AbreGaveta();
  bool GavetaAberta();
  void MudaHorarioVerao(bool EHorarioVerao);
  void MudaArredondamento(bool Arredondar);
  void PreparaTEF();
  void IdentificaOperador(const std::string& Nome);
  void IdentificaPAF(const std::string& NomeVersao, const std::string& MD5);
  std::string RetornaInfoECF(const std::string& Registrador);
  // Adjusts Qtd so that the printer's truncated total matches the rounded
  // one; Precisao -2 is cents.
  void ArredondarPorQtd(double& Qtd, double ValorUnitario, int32_t Precisao = -2);

  // ---- linked companions (not owned) ----
  EcfRfd* RFD() const { return fRFD; }
  void SetRFD(EcfRfd* AValue);
  // The null test comes first and short-circuits, so this can be asked with no companion linked.
  // It does not protect against a companion already destroyed, which is why a stale fRFD must be
  // cleared.
  bool RFDAtivo() const { return fRFD != nullptr && fRFD->Ativo(); }
  TVozuAAC* AAC() const { return fAAC; }
  void SetAAC(TVozuAAC* AValue);
  TVozuEAD* EAD() const { return fEAD; }
  void SetEAD(TVozuEAD* AValue);
  EcfVirtual* ECFVirtual() const override { return fECFVirtual; }
  // When the model is ecfECFVirtual the driver in use belongs to this object, so a new link also
  // has to move fECF; otherwise calls would keep going to the former printer's driver.
  void SetECFVirtual(EcfVirtual* AValue) override;
  // The driver driven now: the software printer's under ecfECFVirtual.
  TVozuECFClass* ECFClass() const override { return fECF; }
  // Returns a reference although fEADInterno starts empty, so the object must exist by the time
  // this returns. It is owned here, unlike the one linked through SetEAD, and the reference ends
  // with the component.
  TVozuEAD& GetEADInterno();
  void VerificaGTAAC();
  void AtualizaGTAAC();

  // ================= events =================
  TVozuECFOnAbreCupom OnAntesAbreCupom, OnDepoisAbreCupom;
  // An event with no handler is an empty std::function, and calling it throws
  // std::bad_function_call, so each one has to be tested before the call. Tratado travels by
  // reference: what the handler leaves in it decides whether the failure goes on to the caller.
  TVozuECFEventoOnError OnErrorAbreCupom;
  TVozuECFOnVendeItem OnAntesVendeItem, OnDepoisVendeItem;
  TVozuECFEventoOnError OnErrorVendeItem;
  TVozuECFOnSubtotalizaCupom OnAntesSubtotalizaCupom, OnDepoisSubtotalizaCupom;
  TVozuECFEventoOnError OnErrorSubtotalizaCupom;
  TVozuECFOnEfetuaPagamento OnAntesEfetuaPagamento, OnDepoisEfetuaPagamento;
  TVozuECFEventoOnError OnErrorEfetuaPagamento;
  TVozuECFOnFechaCupom OnAntesFechaCupom, OnDepoisFechaCupom;
  TVozuECFEventoOnError OnErrorFechaCupom;
  TVozuECFNotify OnAntesCancelaCupom, OnDepoisCancelaCupom;
  TVozuECFEventoOnError OnErrorCancelaCupom;
  TVozuECFOnCancelaItem OnAntesCancelaItemVendido, OnDepoisCancelaItemVendido;
  TVozuECFEventoOnError OnErrorCancelaItemVendido;
  TVozuECFOnAbreCupom OnAntesAbreNaoFiscal, OnDepoisAbreNaoFiscal;
  TVozuECFEventoOnError OnErrorAbreNaoFiscal;
  TVozuECFOnSubtotalizaCupom OnAntesSubtotalizaNaoFiscal, OnDepoisSubtotalizaNaoFiscal;
  TVozuECFEventoOnError OnErrorSubtotalizaNaoFiscal;
  TVozuECFOnEfetuaPagamento OnAntesEfetuaPagamentoNaoFiscal, OnDepoisEfetuaPagamentoNaoFiscal;
  TVozuECFEventoOnError OnErrorEfetuaPagamentoNaoFiscal;
  TVozuECFOnFechaCupom OnAntesFechaNaoFiscal, OnDepoisFechaNaoFiscal;
  TVozuECFEventoOnError OnErrorFechaNaoFiscal;
  TVozuECFNotify OnAntesCancelaNaoFiscal, OnDepoisCancelaNaoFiscal;
  TVozuECFEventoOnError OnErrorCancelaNaoFiscal;
  TVozuECFOnCancelaItem OnAntesCancelaItemNaoFiscal, OnDepoisCancelaItemNaoFiscal;
  TVozuECFEventoOnError OnErrorCancelaItemNaoFiscal;
  TVozuECFOnSangria OnAntesSangria, OnDepoisSangria;
  TVozuECFEventoOnError OnErrorSangria;
  TVozuECFOnSangria OnAntesSuprimento, OnDepoisSuprimento;
  TVozuECFEventoOnError OnErrorSuprimento;
  TVozuECFNotify OnAntesLeituraX, OnDepoisLeituraX;
  TVozuECFEventoOnError OnErrorLeituraX;
  TVozuECFNotify OnAntesReducaoZ, OnDepoisReducaoZ;
  TVozuECFEventoOnError OnErrorReducaoZ;
  TVozuECFOnRelatorioGerencial OnAntesAbreRelatorioGerencial, OnDepoisAbreRelatorioGerencial;
  // Has an extra Indice argument, so it does not fit the event type that Guardado takes and must
  // be wrapped first. A lambda around an empty handler is itself not empty, so the emptiness test
  // has to be made on this event, not on the wrapper.
  TVozuECFOnErrorAbreRelatorioGerencial OnErrorAbreRelatorioGerencial;
  TVozuECFNotify OnAntesAbreCupomVinculado, OnDepoisAbreCupomVinculado;
  TVozuECFEventoOnError OnErrorAbreCupomVinculado;
  TVozuECFNotify OnAntesFechaRelatorio, OnDepoisFechaRelatorio;
  TVozuECFEventoOnError OnErrorFechaRelatorio;
  TVozuECFOnChangeEstado OnChangeEstado;
  TVozuECFPAFCalcEAD OnPAFCalcEAD;
  // The handler delivers the key by assigning to the string it receives by reference; there is no
  // return value.
  TVozuECFPAFGetChave OnPAFGetKeyRSA;

 protected:
  // The driver a model makes; tests put a recording driver here.
  virtual std::unique_ptr<TVozuECFClass> CriarDriver(TVozuECFModelo AModelo);
  // Companions are linked by raw pointer, so when one is removed its pointers here must be
  // cleared. If the removed one is the software printer whose driver is in use, fECF must move to
  // another driver as well, or the unchecked getters would read freed memory.
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) override;

 private:
  bool EhDriverVirtual() const;
  // Under ecfECFVirtual, the linked software printer's driver, or no
  // model when none is linked.
  void TrocaDriverVirtual();
  // Only a driver held in fECFProprio may be freed. Deleting through fECF would be wrong under
  // ecfECFVirtual, where the object belongs to the linked printer. Afterwards fECF must be pointed
  // at a live driver before other methods run.
  void LiberarDriver();
  // The frame's guarded driver call: a failure reaches the error event,
  // which may mark it handled.
  void Guardado(const TVozuECFEventoOnError& AEvento, const std::function<void()>& AChamada);
  void LogSeVazio(const std::string& ATexto);
  void VerificaAAC();
  std::string RegistraRodapeUF();
  void TestaSeE_MFD();
  // Works on the caller's list in place, so the undecoded lines are lost unless they were copied
  // before.
  void DecodificarLista(vero::rtl::TStringList& Linhas);
  void LimparDocumento();
  void EnviaBlocoRelatorio(const std::string& ABloco, int32_t IndiceBMP);
  // A table loaded, or a register read, in the middle of an operation
  // leaves that operation's log text in place for the commands that follow.
  std::string LogAtual() const { return fECF->ComandoLOG; }
  // Expects the text taken earlier with LogAtual. That one returns a copy, so commands that
  // overwrite ComandoLOG in between do not alter the saved value.
  void RestauraLog(const std::string& ALog);
  void TestaPorta();
  void ProcuraPorta();
  void RegistraTags();
  void OperacaoCaixa(bool ASangria, double Valor, const std::string& Obs, const std::string& DescricaoCNF,
                     const std::string& DescricaoFPG, int32_t IndiceBMP);

  bool fAtivo = false;
  TVozuECFModelo fModelo = TVozuECFModelo::ecfNenhum;
  // Members are destroyed in reverse order of declaration. Standing before fECFProprio, the
  // device, the tag processor and the bar code settings all outlive the component's own driver;
  // moving them below it would let the driver's destructor meet objects already gone.
  std::unique_ptr<vero::devices::TVozuDevice> fDevice;
  vero::devices::TVozuTagProcessor fTagProcessor;
  TVozuECFConfigBarras fConfigBarras;
  // Owned unless it is the software printer's.
  TVozuECFClass* fECF = nullptr;
  std::unique_ptr<TVozuECFClass> fECFProprio;
  vero::rtl::TStringList fMemoParams;
  TVozuECFMemoBobina* fMemoBobina = nullptr;
  std::string fMensagemRodape;
  bool fRegistrouRFDCNF = false;
  // Kept between calls because OnChangeEstado reports both the former and the current state. It
  // starts as not initialized, in line with a component that begins inactive.
  TVozuECFEstado fEstadoAnterior = TVozuECFEstado::estNaoInicializada;

  EcfRfd* fRFD = nullptr;
  // The same link as fRFD, held as a component pointer, which is the form in which Notification
  // names a component. The two must be set and cleared together; fECFVirtualComponente and
  // fECFVirtual form a pair in the same way.
  vero::rtl::TComponent* fRFDComponente = nullptr;
  vero::rtl::TComponent* fECFVirtualComponente = nullptr;
  TVozuAAC* fAAC = nullptr;
  TVozuEAD* fEAD = nullptr;
  EcfVirtual* fECFVirtual = nullptr;
  std::unique_ptr<TVozuEAD> fEADInterno;
};

// The CAT 52 file name of a printer and day: three identifier characters,
// the serial number's last five, "." and day, month, year as base-36 digits.
std::string NomeArqCAT52(const std::string& CAT52ID, const std::string& NumSerie, vero::rtl::TDateTime DtMov);

}  // namespace vero::fiscal_printer
