/*
 * Declares a driver class that turns fiscal printer operations into framed serial commands and
 * interprets what comes back. A caller activates it first, which settles the dialect; from then on
 * a reading declares its answer size in fBytesResp, sends through EnviaComando and receives the
 * data with the status bytes removed. The ACK, status and size fields are shared by all commands,
 * so they describe the latest one alone. Values that seldom change are cached until the next
 * activation. The exports to files work differently: they release the serial port, let a library
 * use it and then take it back.
 */
#pragma once
// The driver of the Bematech printers. One frame format (STX, 16-bit
// length, command, 16-bit sum) in two dialects chosen at activation: ESC
// commands answered by ST1 ST2 on the older printers, FS commands answered
// by ST1 ST2 and a 16-bit error code on the printers with a detail memory.
// Almost every reading rests on the numbered register command 35.

#include <cstdint>
#include <functional>
#include <string>

#include "devices/cheque/ReviRIVModelos.h"
#include "fiscal_printer/base/VozuECFClass.h"

namespace vero::fiscal_printer {

// Formatting tags and barcodes in this printer language; free so that
// another driver of the same language can use them.
std::string BematechTraduzirTag(const std::string& ATag);
// ADriver is there because a free function has no driver of its own; the method of the same
// purpose passes *this.
std::string BematechTraduzirTagBloco(const std::string& ATag, const std::string& Conteudo, TVozuECFClass& ADriver);

// Handles one command at a time: each EnviaComando_ECF clears and refills the ACK and status
// fields, so read them before sending anything else.
class TVozuECFBematech : public TVozuECFClass {
 public:
  // Sets the model's name, code page and flow control. The dialect is still undecided here and
  // stays ESC until Ativar tries the printer.
  explicit TVozuECFBematech(vero::rtl::TComponent* AOwner);
  ~TVozuECFBematech() override;

  // The framed command: STX, length, command (with its start byte), sum.
  std::string PreparaCmd(const std::string& cmd) const;
  // Accepts 6, the ASCII ACK, and also 255. Zero stands for no answer and 21 for a refusal, so
  // both fail. The argument is a byte, which is why callers cast their int first.
  static bool ACKValido(uint8_t b) { return b == 6 || b == 255; }

  // Meaningful once Ativar has run; reading the version can still turn it on afterwards.
  bool ProtocoloEstendido() const { return fProtocoloEstendido; }
  // A set of eight flags, not a code: 0x42 means bit 6, low paper, together with bit 1, open
  // coupon.
  int32_t ST1() const { return fST1; }
  int32_t ST2() const { return fST2; }
  // Filled in the FS dialect; in the ESC dialect it stays 0. The low byte arrives first, so 11
  // then 0 gives 11, the code treated as out of paper.
  int32_t ST3() const { return fST3; }
  // The last byte read as acknowledgement, or 0 when the read failed.
  int32_t ACK() const { return fACK; }
  // The current user number as text, which the library exports take as an argument.
  std::string GetProp();
  // The bank cheque layouts; created empty.
  vero::devices::TReviRIVModelos& ModelosCheque() { return *fModelosCheque; }

  // More than a getter: the first call after activation sends commands and also sets the submodel,
  // MFD, Termica and the dialect. Later calls return the cached text.
  std::string GetNumVersao() override;
  vero::rtl::TDateTime GetDataHora() override;
  std::string GetNumCupom() override;
  std::string GetNumECF() override;
  std::string GetNumLoja() override;
  // Ativar calls this as its last step to choose the column count, so it must work before
  // activation has finished, and an exception from it cancels the activation.
  std::string GetNumSerie() override;
  std::string GetNumSerieMFD() override;
  double GetSubTotal() override;
  double GetTotalPago() override;
  std::string GetNumReducoesZRestantes() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  std::string GetIM() override;
  std::string GetCliche() override;
  // GetProp parses this text as a number, so text that is not numeric ends up there as user 1.
  std::string GetUsuarioAtual() override;
  vero::rtl::TDateTime GetDataHoraSB() override;
  std::string GetSubModeloECF() override;
  std::string GetPAF() override;
  vero::rtl::TDateTime GetDataMovimento() override;
  vero::rtl::TDateTime GetDataHoraUltimaReducaoZ() override;
  double GetGrandeTotal() override;
  std::string GetNumCRO() override;
  std::string GetNumCCF() override;
  std::string GetNumGNF() override;
  std::string GetNumGRG() override;
  std::string GetNumCDC() override;
  std::string GetNumCFC() override;
  std::string GetNumGNFC() override;
  std::string GetNumCRZ() override;
  std::string GetNumCFD() override;
  std::string GetNumNCN() override;
  std::string GetNumCCDC() override;
  double GetVendaBruta() override;
  double GetTotalTroco() override;
  double GetTotalAcrescimos() override;
  double GetTotalCancelamentos() override;
  double GetTotalDescontos() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetTotalNaoTributado() override;
  double GetTotalIsencao() override;
  double GetTotalAcrescimosISSQN() override;
  double GetTotalCancelamentosISSQN() override;
  double GetTotalDescontosISSQN() override;
  double GetTotalIsencaoISSQN() override;
  double GetTotalNaoTributadoISSQN() override;
  double GetTotalSubstituicaoTributariaISSQN() override;
  double GetTotalAcrescimosOPNF() override;
  double GetTotalCancelamentosOPNF() override;
  double GetTotalDescontosOPNF() override;
  std::string GetNumCOOInicial() override;
  int32_t GetNumUltimoItem() override;
  std::string GetDadosUltimaReducaoZ() override;
  TVozuECFEstado GetEstado() override;
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;
  bool GetHorarioVerao() override;
  bool GetArredonda() override;
  bool GetChequePronto() override;
  bool GetParamDescontoISSQN() override;

  // Needs fBytesResp set beforehand and uses it up. Returns the data without status bytes, and
  // raises when the printer stays silent and the operator declines to retry, or when it reports an
  // error other than lack of paper.
  std::string EnviaComando_ECF(const std::string& cmd) override;
  // Returns true when Retorno holds the whole answer, judged by the declared size or, for a
  // negative size, by the terminator.
  bool VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) override;
  // True once the printer has acknowledged a status request and sent both status bytes. False
  // means ask again, and too many failures raise.
  bool VerificaFimImpressao(TVozuECFRelogio::time_point& TempoLimite) override;

  // Does nothing when already active. It requires a serial port, and if the printer cannot be
  // identified the driver is left deactivated and the error passed on.
  void Ativar() override;

  void CarregaAliquotas() override;
  void LerTotaisAliquota() override;
  using TVozuECFClass::AchaICMSAliquota;
  // Overriding one overload would hide the others of the base class, so the using line above
  // brings them back into view. The rate is taken by reference, so callers need a variable of
  // their own.
  TVozuECFAliquota* AchaICMSAliquota(std::string& AAliquota) override;
  void ProgramaAliquota(double AAliquota, char Tipo = 'T', const std::string& Posicao = "") override;
  void CarregaFormasPagamento() override;
  void LerTotaisFormaPagamento() override;
  TVozuECFFormaPagamento* AchaFPGDescricao(const std::string& Descricao, bool BuscaExata = false,
                                           bool IgnorarCase = true, bool IgnorarAcentos = false) override;
  // Descricao is a non-const reference: a literal cannot be passed, and the caller's text may come
  // back changed.
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado = true,
                              const std::string& Posicao = "") override;
  void CarregaRelatoriosGerenciais() override;
  void LerTotaisRelatoriosGerenciais() override;
  void ProgramaRelatoriosGerenciais(std::string& Descricao, const std::string& Posicao = "") override;
  void CarregaComprovantesNaoFiscais() override;
  void LerTotaisComprovanteNaoFiscal() override;
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo = "",
                                    const std::string& Posicao = "") override;

  void AbreCupom() override;
  void AbreBilhetePassagem(const std::string& Origem, const std::string& Destino, const std::string& Linha,
                           const std::string& Agencia, vero::rtl::TDateTime DataHora, const std::string& Poltrona,
                           const std::string& Plataforma, TVozuECFTipoBilhete Tipo, const std::string& UFDestino,
                           const std::string& PassageiroRG, const std::string& PassageiroNome,
                           const std::string& PassageiroEnd) override;
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF, double Qtd,
                 double ValorUnitario, double ValorDescontoAcrescimo = 0, const std::string& Unidade = "",
                 const std::string& TipoDescontoAcrescimo = "%", const std::string& DescontoAcrescimo = "D",
                 int32_t CodDepartamento = -1) override;
  void VendeItemEx(const std::vector<std::string>& Campos) override;
  void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo = 0, const std::string& DescontoAcrescimo = "D",
                                     const std::string& TipoDescontoAcrescimo = "%", int32_t NumItem = 0) override;
  void CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto = "D") override;
  void CancelaItemVendido(int32_t NumItem) override;
  void SubtotalizaCupom(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "") override;
  void EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao = "",
                       bool ImprimeVinculado = false, int32_t CodMeioPagamento = 0) override;
  void FechaCupom(const std::string& Observacao = "", int32_t IndiceBMP = 0) override;
  void CancelaCupom(int32_t NumCOOCancelar = 0) override;

  void NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                         const std::string& Obs = "", int32_t IndiceBMP = 0) override;
  void AbreNaoFiscal(const std::string& CPF_CNPJ = "", const std::string& Nome = "",
                     const std::string& Endereco = "") override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs = "") override;
  void SubtotalizaNaoFiscal(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "") override;
  void EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor, const std::string& Observacao = "",
                                bool ImprimeVinculado = false) override;
  void FechaNaoFiscal(const std::string& Observacao = "", int32_t IndiceBMP = 0) override;
  void CancelaNaoFiscal() override;

  void AbreGaveta() override;
  void LeituraX() override;
  void LeituraXSerial(vero::rtl::TStringList& Linhas) override;
  void ReducaoZ(vero::rtl::TDateTime DataHora = 0) override;
  void AbreRelatorioGerencial(int32_t Indice = 0) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP = 0) override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  void FechaRelatorio() override;
  void CortaPapel(bool CorteParcial = false) override;
  void ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido, const std::string& Cidade,
                     vero::rtl::TDateTime Data, const std::string& Observacao = "") override;
  void CancelaImpressaoCheque() override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  void MudaArredondamento(bool Arredondar) override;
  void CorrigeEstadoErro(bool ReducaoZ = true) override;
  void AjustaImpactoAgulhas(int32_t NivelForca = 2) override;

  void LeituraMemoriaFiscal(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                            bool Simplificada = false) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                                  vero::rtl::TStringList& Linhas, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, vero::rtl::TStringList& Linhas,
                                  bool Simplificada = false) override;
  void LeituraMFDSerial(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                        vero::rtl::TStringList& Linhas, TVozuECFTipoDocumentoSet Documentos) override;
  void LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, vero::rtl::TStringList& Linhas,
                        TVozuECFTipoDocumentoSet Documentos) override;

  // Deletes NomeArquivo first, then closes this driver's port for the duration of the export and
  // reactivates only if the driver was active before.
  void EspelhoMFD_DLL(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal, const std::string& NomeArquivo,
                      TVozuECFTipoDocumentoSet Documentos) override;
  // Selects by document number instead of date; the numbers are padded to six digits.
  void EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                      TVozuECFTipoDocumentoSet Documentos) override;
  // Refuses two of the purposes outright, and for finSintegra it accepts dates within a single
  // month only. Both checks come before the old file is deleted.
  void ArquivoMFD_DLL(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal, const std::string& NomeArquivo,
                      TVozuECFTipoDocumentoSet Documentos, TVozuECFFinalizaArqMFD Finalidade) override;
  // TipoContador 1 counts in Z reductions with four digits; every other value counts in document
  // numbers with six.
  void ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                      TVozuECFTipoDocumentoSet Documentos, TVozuECFFinalizaArqMFD Finalidade,
                      int32_t TipoContador) override;
  void ArquivoMF_Binario_DLL(const std::string& NomeArquivo) override;
  // StrInicial and StrFinal reach the library as given, so the caller must already have them in
  // the form that fits TipoDownload.
  void ArquivoMFD_Binario_DLL(int32_t TipoDownload, const std::string& NomeArquivo, const std::string& StrInicial,
                              const std::string& StrFinal) override;
  // Downloads the memory once into DirArquivos and then processes it day by day, both end dates
  // included.
  void PafMf_GerarCat52(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                        const std::string& DirArquivos, const std::string& NumeroSerie = "") override;

  // The two key texts (256 hexadecimal characters each) handed to the
  // maker library's mirror and file functions.
  std::string ChaveDLL1;
  // Both texts are read at the moment of each export, so they must be set before it is called.
  std::string ChaveDLL2;
  // "Cod.: n", and the code's text when it has one.
  static std::string AnalisarRetornoDll(int32_t ACodigo);

  void IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) override;
  // Takes the register number as decimal text and returns either digits decoded from BCD or the
  // raw bytes, which may include zeros and other control bytes.
  std::string RetornaInfoECF(const std::string& Registrador) override;

  std::string TraduzirTag(const std::string& ATag) override;
  std::string TraduzirTagBloco(const std::string& ATag, const std::string& Conteudo) override;

 private:
  // A register's text, or the raw answer of a command with BytesResp data.
  std::string Comando(const std::string& cmd, int32_t ABytesResp, int32_t ATimeOut = 0);
  std::string TotalizadoresParciais();
  double TotalDoBloco(int APosicao);
  // The first byte of a register, 0 when the read fails.
  uint8_t ByteDoRegistrador(int ARegistrador);
  // The same, raising when the read fails or comes back empty.
  uint8_t ByteDoRegistradorObrigatorio(int ARegistrador);
  // Sends cmd with a time-out and the wait for the end of printing.
  void EnviaEAguarda(const std::string& cmd, int32_t ATimeOut);
  void EnviaBlocos(const std::string& Linha, const std::string& Cmd, bool Relatorio);
  void LeituraSerial(const std::string& cmd, int32_t ATimeOut, vero::rtl::TStringList& Linhas);
  // Runs AFuncao with the retry question switched off.
  template <class F>
  auto SemReTentar(F&& AFuncao) -> decltype(AFuncao()) {
    // The earlier value is kept rather than assuming true, so nested calls do not switch the
    // question back on too early.
    const bool antes = ReTentar;
    ReTentar = false;
    // The destructor restores the flag even when AFuncao raises, which Ativar relies on when the
    // first dialect fails.
    struct Restaura {
      bool& r;
      bool v;
      ~Restaura() { r = v; }
    } restaura{ReTentar, antes};
    return AFuncao();
  }

  // ---- the maker library ----
  std::string NomeDLL() const;
  std::string ArquivoIniDLL() const;
  // Fills the slot only when it is empty, so repeated calls are cheap. A failed load leaves it
  // null and raises.
  void CarregaFuncaoDLL(const char* ANome, void*& APonteiro);
  void CarregaFuncoesDLL();
  // Every pointer into the library is invalid after unloading, so all the slots are cleared along
  // with it.
  void DescarregaFuncoesDLL();
  void AbrePortaSerialDLL(const std::string& APasta);
  // Closes the library's port, unloads the library and, if AReativar is true, activates the driver
  // again. That order matters because both sides need the same port.
  void FechaPortaSerialDLL(bool AReativar);
  void ConfiguraIniDLL(const std::string& APorta, const std::string& APasta);
  // Runs AFuncao with the port handed to the library, and always gives it back.
  void ComPortaDLL(const std::string& APasta, const std::function<void()>& AFuncao);
  void VerificaArquivo(const std::string& AFuncao, const std::string& AArquivo);
  // One slot for each entry point, indexed by the Funcao enumeration of the library code; null
  // means not loaded.
  void* fDLL[11] = {};

  int32_t fACK = 0;
  int32_t fST1 = 0;
  int32_t fST2 = 0;
  int32_t fST3 = 0;
  std::string fPropCache;
  // Decides three things together: the start byte of a command, whether two or four status bytes
  // follow the data, and where the error text comes from. Changing it between sending and reading
  // would misplace the status bytes.
  bool fProtocoloEstendido = false;
  std::string fPAFCache;
  // Data bytes expected from the next command. Zero means status bytes alone, and a negative value
  // means an unknown size with the status bytes first. It goes back to 0 after every command.
  int32_t fBytesResp = 0;
  // Failed status requests while waiting for printing to end. Each new command and each valid ACK
  // sets it back to 0; above 10 the wait is given up.
  int32_t fFalhasFimImpressao = 0;
  // Empty means not read yet in this activation, and Ativar empties it so that a reconnection asks
  // the printer again.
  std::string fNumVersaoCache;
  std::string fNumECFCache;
  std::string fNumLojaCache;
  std::string fNumCROCache;
  std::string fSubModeloCache;
  std::string fNumCOOInicialCache;
  // Ativar sets it back to a blank, so no earlier rounding answer outlives a reconnection.
  char fArredondaCache = ' ';
  double fTotalPago = 0;
  std::string fTotalizadoresCache;
  std::string fCNFPendente;
  std::string fFPGPendente;
  // Ativar sets this amount to zero together with the pending texts, so an operation left half
  // done does not carry over into a new activation.
  double fValorNaoFiscalPendente = 0;
  // Owned by the driver and created in the constructor, so ModelosCheque can dereference it
  // without a test.
  std::unique_ptr<vero::devices::TReviRIVModelos> fModelosCheque;
};

}  // namespace vero::fiscal_printer
