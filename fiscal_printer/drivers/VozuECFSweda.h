/*
 * Drives a fiscal printer over a serial port: sales, payments, reports and register readings
 * become short text commands, and the answers are cut into fields by position. Ativar has to run
 * first; it leaves the generation and model letter that later methods use to choose command texts,
 * suffixes and timeouts. Commands go through EnviaComando_ECF, which frames them, reads the answer
 * and turns refusals into exceptions. The receipt methods also share the running total paid and
 * the count of pending linked receipts, so they depend on the order subtotal, payment, closing.
 */
#pragma once
// The driver of the Sweda printers of the escape-framed text protocol
// (ESC "." command "}"; answers ".+" ok, ".-" refused, ".-P" status). The
// firmware generation found at activation picks most command variants.

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "fiscal_printer/base/VozuECFClass.h"

namespace vero::fiscal_printer {

// Commands share ComandoEnviado and RespostaComando, so a second command replaces the answer of
// the first. Methods that need an answer later work on the returned copy.
class TVozuECFSweda : public TVozuECFClass {
 public:
  explicit TVozuECFSweda(vero::rtl::TComponent* AOwner);
  ~TVozuECFSweda() override;

  // ---- identification and link ----
  uint8_t Geracao() const { return fGeracao; }
  // A blank until the printer has been identified.
  char LetraModelo() const { return fLetraModelo; }
  // The four characters after ".+" in the last accepted answer; refusals leave it unchanged.
  const std::string& UltimoCodigoRetorno() const { return fUltimoCodigoRetorno; }
  // Negative while no payment phase is open, 0 right after the subtotal, then the sum of the
  // payments sent.
  double TotalPagoCupom() const { return fTotalPagoCupom; }
  // Payments that asked for a linked receipt since the last subtotal or closing.
  int32_t VinculadosPendentes() const { return fVinculadosPendentes; }
  // The receipt number in four digits, or four blanks, followed by the payment code.
  // CupomVinculado needs it to open further copies.
  const std::string& DadosVinculado() const { return fDadosVinculado; }
  // The packet of a command text.
  static std::string Empacota(const std::string& cmd);

  // Returns 0 when the printer could not be identified. A generation once found is returned
  // without asking the printer again, until Ativar resets it.
  uint8_t IdentificaModelo();
  // AOperacao only labels the log line.
  void PurgeSerial(const std::string& AOperacao);
  // Gives up silently after the time given. Callers that must know the state have to ask GetEstado
  // themselves.
  void EsperaEstado(const std::set<TVozuECFEstado>& AEstados, int32_t AMilissegundos);
  // A long answer in "++" blocks, one list line per ".+" piece.
  void ColetaRelatorioSerial(const std::string& cmd, vero::rtl::TStringList& Linhas);

  // Throws when the port is not serial or the printer cannot be identified; in the second case the
  // driver has been deactivated again.
  void Ativar() override;
  // Throws EVozuECFSemResposta on a refusal or a silent printer. A warning of low paper does not
  // stop the command.
  std::string EnviaComando_ECF(const std::string& cmd) override;
  // Leaves both arguments as they are, but clears AguardaImpressao when the answer is a refusal.
  bool VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) override;
  // May move TempoLimite forward while the printer is still sending.
  bool VerificaFimImpressao(TVozuECFRelogio::time_point& TempoLimite) override;

  // ---- state and registers ----
  TVozuECFEstado GetEstado() override;
  vero::rtl::TDateTime GetDataHora() override;
  std::string GetNumCupom() override;
  std::string GetNumCCF() override;
  std::string GetNumGNF() override;
  std::string GetNumGRG() override;
  std::string GetNumCDC() override;
  std::string GetNumCRO() override;
  std::string GetNumECF() override;
  std::string GetNumSerie() override;
  // IdentificaModelo calls this before the generation is known, so it has to work with fGeracao at
  // 0, and fLetraModelo must be set once it returns.
  std::string GetNumVersao() override;
  std::string GetSubModeloECF() override;
  std::string GetNumCRZ() override;
  std::string GetNumCOOInicial() override;
  std::string GetNumReducoesZRestantes() override;
  int32_t GetNumUltimoItem() override;
  vero::rtl::TDateTime GetDataMovimento() override;
  double GetGrandeTotal() override;
  // CancelaCupom pays this amount to close an open receipt before cancelling it on generations
  // below 5.
  double GetSubTotal() override;
  // EfetuaPagamento polls this after the first payment on generations below 5, until it is no
  // longer zero.
  double GetTotalPago() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  std::string GetIM() override;
  std::string GetUsuarioAtual() override;
  vero::rtl::TDateTime GetDataHoraSB() override;
  std::string GetCliche() override;
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;
  // ImprimeCheque uses this twice: to refuse when no cheque is in place, and afterwards to wait
  // for its removal.
  bool GetChequePronto() override;
  // The toggling form of MudaHorarioVerao sends the opposite of this.
  bool GetHorarioVerao() override;
  // Decides how VendeItem computes the item total, which is sent to the printer as part of the
  // sale.
  bool GetArredonda() override;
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

  // ---- tables ----
  void CarregaAliquotas() override;
  using TVozuECFClass::AchaICMSAliquota;
  // Rewrites its argument into the form the printer takes. A null result is not always a failure:
  // fixed codes such as "F  " have no table entry, and the rewritten argument is then the answer.
  TVozuECFAliquota* AchaICMSAliquota(std::string& AAliquota) override;
  // A Posicao outside 1 to 15, or one that is not a number, means the first free slot.
  void ProgramaAliquota(double AAliquota, char Tipo = 'T', const std::string& Posicao = "") override;
  void LerTotaisAliquota() override;
  void CarregaFormasPagamento() override;
  void LerTotaisFormaPagamento() override;
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado = true,
                              const std::string& Posicao = "") override;
  void CarregaRelatoriosGerenciais() override;
  void LerTotaisRelatoriosGerenciais() override;
  void ProgramaRelatoriosGerenciais(std::string& Descricao, const std::string& Posicao = "") override;
  void LerTotaisComprovanteNaoFiscal() override;
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo = "",
                                    const std::string& Posicao = "") override;
  // Keeps the list already loaded when the printer does not deliver the whole table.
  void CarregaComprovantesNaoFiscais() override;
  // The fixed types are "A " and "B ": a code given without its blank
  // (the component trims codes) finds them too.
  TVozuECFComprovanteNaoFiscal* AchaCNFIndice(const std::string& Indice) override;
  // The text may start at the first or second character of the stored description.
  TVozuECFComprovanteNaoFiscal* AchaCNFDescricao(const std::string& Descricao, bool BuscaExata = false,
                                                 bool IgnorarCase = true) override;

  // ---- receipts ----
  void AbreCupom() override;
  // Arguments are checked and fields built before the sale is sent, so a refused argument leaves
  // no item on the receipt.
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF, double Qtd,
                 double ValorUnitario, double ValorDescontoAcrescimo = 0, const std::string& Unidade = "",
                 const std::string& TipoDescontoAcrescimo = "%", const std::string& DescontoAcrescimo = "D",
                 int32_t CodDepartamento = -1) override;
  void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo = 0, const std::string& DescontoAcrescimo = "D",
                                     const std::string& TipoDescontoAcrescimo = "%", int32_t NumItem = 0) override;
  // A negative amount is a discount, a positive one a surcharge, and 0 a plain subtotal.
  void SubtotalizaCupom(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "") override;
  void CancelaDescontoAcrescimoSubTotal(char TipoAcrescimoDesconto) override;
  // Valor adds to the running total once the command has been accepted.
  void EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao = "",
                       bool ImprimeVinculado = false, int32_t CodMeioPagamento = 0) override;
  void FechaCupom(const std::string& Observacao = "", int32_t IndiceBMP = 0) override;
  // Throws only after the recovery steps for the generation have failed too.
  void CancelaCupom(int32_t NumCOOCancelar = 0) override;
  void CancelaItemVendido(int32_t NumItem) override;
  // Sends nothing: the receipt is opened by the first RegistraItemNaoFiscal, which knows the code
  // to open it with.
  void AbreNaoFiscal(const std::string& CPF_CNPJ = "", const std::string& Nome = "",
                     const std::string& Endereco = "") override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs = "") override;
  // Works through the owning component, and cancels the receipt when registering the item or
  // closing fails.
  void NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                         const std::string& Obs = "", int32_t IndiceBMP = 0) override;

  // ---- reports and peripherals ----
  void LeituraX() override;
  // Generations other than 5 give an empty list and no error.
  void LeituraXSerial(vero::rtl::TStringList& Linhas) override;
  void ReducaoZ(vero::rtl::TDateTime DataHora = 0) override;
  void AbreRelatorioGerencial(int32_t Indice = 0) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP = 0) override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  void FechaRelatorio() override;
  void PulaLinhas(int32_t NumLinhas = 0) override;
  void CortaPapel(bool CorteParcial = false) override;
  void AbreGaveta() override;
  void RelatorioGerencial(const vero::rtl::TStringList& Relatorio, int32_t Vias, int32_t Indice) override;
  void CupomVinculado(const vero::rtl::TStringList& Relatorio, int32_t Vias) override;
  void CorrigeEstadoErro(bool ReducaoZ = true) override;
  void ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido, const std::string& Cidade,
                     vero::rtl::TDateTime Data, const std::string& Observacao = "") override;
  void CancelaImpressaoCheque() override;
  std::string LeituraCMC7() override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  void IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) override;

  // ---- fiscal memory and detail memory over the protocol ----
  void LeituraMemoriaFiscal(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                            bool Simplificada = false) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                                  vero::rtl::TStringList& Linhas, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, vero::rtl::TStringList& Linhas,
                                  bool Simplificada = false) override;
  // Documentos does not filter the reading; generations other than 5 give an empty list.
  void LeituraMFDSerial(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                        vero::rtl::TStringList& Linhas, TVozuECFTipoDocumentoSet Documentos) override;
  // As with the reading by date, but the range is given in receipt numbers.
  void LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, vero::rtl::TStringList& Linhas,
                        TVozuECFTipoDocumentoSet Documentos) override;

  // ---- files through the maker's library ----
  void EspelhoMFD_DLL(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal, const std::string& NomeArquivo,
                      TVozuECFTipoDocumentoSet Documentos) override;
  void EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                      TVozuECFTipoDocumentoSet Documentos) override;
  void ArquivoMFD_DLL(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal, const std::string& NomeArquivo,
                      TVozuECFTipoDocumentoSet Documentos, TVozuECFFinalizaArqMFD Finalidade) override;
  void ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                      TVozuECFTipoDocumentoSet Documentos, TVozuECFFinalizaArqMFD Finalidade,
                      int32_t TipoContador) override;
  void ArquivoMF_Binario_DLL(const std::string& NomeArquivo) override;

 private:
  void CarregaFuncoesDLL();
  // Runs AChamadas with the port handed to the library, and always takes it back.
  void ComPortaNaDLL(const std::function<void()>& AChamadas, bool AIgnoraErroAoReativar = false);
  void DownloadMFParaReproducao(const std::string& NomeArquivo, const std::string& ATipo, const std::string& AIni,
                                const std::string& AFim, const char* AErroReproducao);
  // A register answer when it starts with APrefixo; empty otherwise.
  std::string Registro(const std::string& cmd, const std::string& APrefixo);
  // Characters APos..APos+ATam-1 (1-based) of a text; what lies past its end is missing.
  static std::string Campo(const std::string& ATexto, int32_t APos, int32_t ATam);
  // APos counts from 1 over the whole answer, including its ".+" and code.
  double ValorRegistro(const std::string& cmd, int32_t APos, int32_t ATam);
  std::string Contador(const std::string& cmd, int32_t APos, int32_t ATam);
  // The texts of "27" registers, each appended when it answers.
  std::string TextoTotais(std::initializer_list<std::pair<const char*, std::pair<int, int>>> APartes);
  void DadosProprietario(std::string& ACNPJ, std::string& AIE, std::string& AIM, std::string& AUsuario);
  // AValorTexto is printed text for generations below 4; ADesconto is the money value sent in both
  // forms.
  void ComandoItemDesconto(double AValorTexto, double ADesconto);
  std::string SufixoFechamento();

  // Compared with "1.1" where generation 2 has two command layouts. On generation 5 it comes from
  // register "27H".
  std::string fVersao;
  // Emptied by Ativar, as are the other identification texts, so values of one printer are not
  // reported for another.
  std::string fNumCRO;
  std::string fSubModelo;
  std::string fNumECF;
  // A blank means unknown and makes IdentificaModelo return 0.
  char fLetraModelo = ' ';
  // True for generation 1 and for version 1.0 of generation 2.
  bool fArredondamento = false;
  // Below generation 4 it may not exceed 1: EfetuaPagamento refuses a second linked payment.
  int32_t fVinculadosPendentes = 0;
  // Lets EnviaComando_ECF tell low paper from the end of the paper by comparing codes.
  std::string fUltimoCodigoRetorno;
  // -1 marks the value as not valid; opening, selling, closing and cancelling set it back.
  // SubtotalizaCupom sets 0.
  double fTotalPagoCupom = -1;
  std::string fDadosVinculado;
  // 0 until identified, then 1 to 5. It also indexes the name suffix table, so a new generation
  // needs an entry there.
  uint8_t fGeracao = 0;
  // 0: no restriction on the end-of-printing poll.
  TVozuECFRelogio::time_point fProximaVerificacaoImpressao{};
  void* fAbrePortaSerial = nullptr;
  void* fDownloadMFD = nullptr;
  void* fReproduzirMemoriaFiscalMFD = nullptr;
  void* fFechaPortaSerial = nullptr;
  void* fDownloadMF = nullptr;
};

}  // namespace vero::fiscal_printer
