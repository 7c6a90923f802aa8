#pragma once
// The driver of the Daruma printers, in three dialects chosen at
// activation: ESC commands ended by CR on the older printers (and the
// FS-2000 variant of them), FS commands with a XOR checksum on the
// printers with a detail memory. Answers start with ':' and end with CR.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fiscal_printer/base/VozuECFClass.h"

namespace vero::fiscal_printer {

// Formatting tags and barcodes in this printer language; free so that the
// ESC/ECF driver can use them too.
std::string DarumaTraduzirTag(const std::string& ATag);
std::string DarumaTraduzirTagBloco(const std::string& ATag, const std::string& Conteudo, TVozuECFClass& ADriver);
// The text of the reason byte of an ESC/ECF answer; only Byte2 counts.
std::string DescricaoRetornoDaruma(uint8_t Byte1, uint8_t Byte2);

class TVozuECFDaruma : public TVozuECFClass {
 public:
  explicit TVozuECFDaruma(vero::rtl::TComponent* AOwner);
  ~TVozuECFDaruma() override;

  // The frame of a command: FS and GS ACK commands with their XOR byte
  // (and a 0x00 after it when it looks like a command start), others with CR.
  static std::string PreparaCmd(const std::string& cmd);
  // The answer from its last leading colon to its end, or empty while no
  // CR follows that colon.
  static std::string LimpaRetorno(const std::string& ARetorno);
  static std::string ErroEstendidoTexto(int32_t ACodigo);
  // The status table's text; empty for the paper-low code 21.
  static std::string MensagemErro(int32_t ACodigo);
  void ValidaIndiceBMP(int32_t& AIndiceBMP, const std::string& ATexto);

  int32_t Erro() const { return fErro; }
  int32_t ErroEstendido() const { return fErroEstendido; }
  int32_t Aviso() const { return fAviso; }
  uint8_t ModeloDaruma() const { return fModeloDaruma; }
  const std::string& VersaoFirmware() const { return fVersaoFirmware; }
  bool FS2000() const { return !MFD && fVersaoFirmware == "2000"; }
  // The ESC reads of the FS-345 and later (not the FS-2000, not the FS-315).
  bool CaminhoFS345() const;
  bool EhMach() const { return AbreCupomOpcao && fModeloDaruma >= 9; }
  std::string GetRet244();

  std::string EnviaComando_ECF(const std::string& cmd) override;
  std::string EnviaComando_ECF_Daruma(const std::string& cmd);
  bool VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) override;
  bool VerificaFimImpressao(TVozuECFRelogio::time_point& TempoLimite) override;
  void Ativar() override;
  std::string RetornaInfoECF(const std::string& Registrador) override;

  std::string GetNumVersao() override;
  std::string GetSubModeloECF() override;
  vero::rtl::TDateTime GetDataHora() override;
  std::string GetNumCupom() override;
  std::string GetNumCCF() override;
  std::string GetNumECF() override;
  std::string GetNumLoja() override;
  std::string GetNumCRO() override;
  std::string GetNumGNF() override;
  std::string GetNumGRG() override;
  std::string GetNumCDC() override;
  std::string GetNumCFC() override;
  std::string GetNumSerie() override;
  std::string GetNumSerieMFD() override;
  std::string GetNumReducoesZRestantes() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  std::string GetIM() override;
  double GetSubTotal() override;
  double GetTotalPago() override;
  double GetGrandeTotal() override;
  std::string GetNumCRZ() override;
  int32_t GetNumUltimoItem() override;
  std::string GetNumCOOInicial() override;
  double GetVendaBruta() override;
  double GetTotalTroco() override;
  double GetTotalDescontos() override;
  double GetTotalAcrescimos() override;
  double GetTotalCancelamentos() override;
  double GetTotalDescontosISSQN() override;
  double GetTotalAcrescimosISSQN() override;
  double GetTotalCancelamentosISSQN() override;
  double GetTotalDescontosOPNF() override;
  double GetTotalAcrescimosOPNF() override;
  double GetTotalCancelamentosOPNF() override;
  double GetTotalIsencao() override;
  double GetTotalNaoTributado() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetTotalIsencaoISSQN() override;
  double GetTotalNaoTributadoISSQN() override;
  double GetTotalSubstituicaoTributariaISSQN() override;
  void LerTotaisAliquota() override;
  void LerTotaisTotalizadoresNaoTributados() override;
  std::string GetDadosUltimaReducaoZ() override;
  TVozuECFEstado GetEstado() override;
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;
  bool GetHorarioVerao() override;
  bool GetArredonda() override;
  bool GetParamDescontoISSQN() override;
  void AbreGaveta() override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  void MudaArredondamento(bool Arredondar) override;

  void AbreCupom() override;
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF, double Qtd,
                 double ValorUnitario, double ValorDescontoAcrescimo = 0, const std::string& Unidade = "",
                 const std::string& TipoDescontoAcrescimo = "%", const std::string& DescontoAcrescimo = "D",
                 int32_t CodDepartamento = -1) override;
  void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo = 0, const std::string& DescontoAcrescimo = "D",
                                     const std::string& TipoDescontoAcrescimo = "%", int32_t NumItem = 0) override;
  void SubtotalizaCupom(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "") override;
  void EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao = "",
                       bool ImprimeVinculado = false, int32_t CodMeioPagamento = 0) override;
  void FechaCupom(const std::string& Observacao = "", int32_t IndiceBMP = 0) override;
  void CancelaCupom(int32_t NumCOOCancelar = 0) override;
  void CancelaItemVendido(int32_t NumItem) override;

  void CarregaAliquotas() override;
  using TVozuECFClass::AchaICMSAliquota;
  TVozuECFAliquota* AchaICMSAliquota(std::string& AAliquota) override;
  void CarregaTotalizadoresNaoTributados() override;
  void CarregaFormasPagamento() override;
  void CarregaComprovantesNaoFiscais() override;
  // The linked non-fiscal types of the ESC dialect (none on the others).
  TVozuECFComprovanteNaoFiscal* AchaCNFVinculadoDescricao(const std::string& Descricao);
  TVozuECFComprovanteNaoFiscal* AchaCNFVinculadoIndice(const std::string& Indice);

  void AbreNaoFiscal(const std::string& CPF_CNPJ = "", const std::string& Nome = "",
                     const std::string& Endereco = "") override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs = "") override;
  void SubtotalizaNaoFiscal(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "") override;
  void EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor, const std::string& Observacao = "",
                                bool ImprimeVinculado = false) override;
  void FechaNaoFiscal(const std::string& Observacao = "", int32_t IndiceBMP = 0) override;
  void CancelaNaoFiscal() override;
  void CancelaItemNaoFiscal(int32_t NumItem) override;
  void Sangria(double Valor, const std::string& Obs, const std::string& DescricaoCNF,
               const std::string& DescricaoFPG, int32_t IndiceBMP) override;
  void Suprimento(double Valor, const std::string& Obs, const std::string& DescricaoCNF,
                  const std::string& DescricaoFPG, int32_t IndiceBMP) override;
  void NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                         const std::string& Obs = "", int32_t IndiceBMP = 0) override;

  void ProgramaAliquota(double AAliquota, char Tipo = 'T', const std::string& Posicao = "") override;
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado = true,
                              const std::string& Posicao = "") override;
  void ProgramaRelatoriosGerenciais(std::string& Descricao, const std::string& Posicao = "") override;
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo = "",
                                    const std::string& Posicao = "") override;
  void CancelaDescontoAcrescimoSubTotal(char TipoAcrescimoDesconto) override;
  void EstornaPagamento(const std::string& CodFormaPagtoEstornar, const std::string& CodFormaPagtoEfetivar,
                        double Valor, const std::string& Observacao = "") override;
  void CancelaItemVendidoParcial(int32_t NumItem, double Quantidade) override;
  void CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto = "D") override;
  void LegendaInmetroProximoItem() override;
  void ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido, const std::string& Cidade,
                     vero::rtl::TDateTime Data, const std::string& Observacao = "") override;
  void CancelaImpressaoCheque() override;
  void LerTotaisFormaPagamento() override;
  void LerTotaisComprovanteNaoFiscal() override;
  double GetTotalNaoFiscal() override;
  void CarregaRelatoriosGerenciais() override;
  void LerTotaisRelatoriosGerenciais() override;

  void LeituraX() override;
  void LeituraXSerial(vero::rtl::TStringList& Linhas) override;
  void AbreRelatorioGerencial(int32_t Indice = 0) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP = 0) override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  void AjustaImpactoAgulhas(int32_t NivelForca = 2) override;
  void LeituraMemoriaFiscal(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                            bool Simplificada = false) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                                  vero::rtl::TStringList& Linhas, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, vero::rtl::TStringList& Linhas,
                                  bool Simplificada = false) override;
  // The pieces a report text is sent in, with the time-out of each (seconds).
  struct TPedaco {
    std::string Texto;
    int32_t TimeOut;
  };
  std::vector<TPedaco> PedacosRelatorio(const std::string& ATexto) const;
  void ReducaoZ(vero::rtl::TDateTime DataHora = 0) override;
  void FechaRelatorio() override;

  std::string GetCliche() override;
  std::string GetUsuarioAtual() override;
  std::string GetPAF() override;
  vero::rtl::TDateTime GetDataHoraSB() override;
  vero::rtl::TDateTime GetDataMovimento() override;
  vero::rtl::TDateTime GetDataHoraUltimaReducaoZ() override;
  void IdentificaOperador(const std::string& Nome) override;
  bool DecodificaTexto(const std::string& Operacao, int32_t TipoDecodificacao, const std::string& Texto,
                       std::string& Resposta) override;
  void CortaPapel(bool CorteParcial = false) override;
  void SegundaViaVinculado() override;
  void ReimpressaoVinculado() override;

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
  void ArquivoMFD_Binario_DLL(int32_t TipoDownload, const std::string& NomeArquivo, const std::string& StrInicial,
                              const std::string& StrFinal) override;
  void ProgramarBitmapPromocional(int32_t Indice, const std::string& NomeArquivoBMP, int32_t Alinhamento = 0) override;
  void IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) override;
  void LeituraMFDSerial(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                        vero::rtl::TStringList& Linhas, TVozuECFTipoDocumentoSet Documentos) override;
  void LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, vero::rtl::TStringList& Linhas,
                        TVozuECFTipoDocumentoSet Documentos) override;
  void PafMf_GerarCat52(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                        const std::string& DirArquivos, const std::string& NumeroSerie = "") override;
  static std::string GetDescricaoErroDLL(int32_t ACodigo);
  static std::string DocumentosToStr(TVozuECFTipoDocumentoSet Documentos);

  std::string TraduzirTag(const std::string& ATag) override;
  std::string TraduzirTagBloco(const std::string& ATag, const std::string& Conteudo) override;
  void SetDecimaisPreco(int32_t AValue) override;
  void SetDecimaisQtd(int32_t AValue) override;

  // The attempts of the Z reduction when the printer keeps answering
  // "CF aberto" after the cancellation.
  static constexpr int kTentativasReducaoZ = 3;

 private:
  void ZeraDadosPagamento();
  std::string PosicaoEm(const std::string& ATexto, int APos, int ATam) const;
  void ReducaoZTentativa(vero::rtl::TDateTime DataHora, int ATentativa);
  // An amount register of the FS dialect, or an ESC 0xF0 field on the
  // FS-345 path, or 0.
  double TotalRegistroOuF0(const char* ARegistro, int APosF0);
  // The cash movement of the FS dialect: withdrawal 0xE3, supply 0xEC.
  void MovimentoCaixa(char AComando, double Valor, const std::string& Obs, int32_t IndiceBMP);
  void LeMemoriaFiscal(const std::string& AFaixa, int32_t ATimeOut, bool Simplificada);
  void LeMemoriaFiscalSerial(const std::string& AFaixa, int32_t ATimeOut, bool Simplificada,
                             vero::rtl::TStringList& Linhas);

  // ---- the maker library ----
  std::string NomeDLL() const;
  void CarregaFuncaoDLL(const char* ANome, void*& APonteiro);
  void CarregaFuncoesDLL();
  void DescarregaFuncoesDLL();
  void ConfiguraRegistroDLL(const std::string& APasta);
  // Loads and configures the library, hands the port over for AFuncao and
  // always unloads it and gives the port back.
  void ComDLL(const std::string& APasta, const std::function<void(bool AEstavaAtivo)>& AFuncao);
  // The text file the library writes under its fixed name, copied to the
  // file asked for.
  void ArquivoTextoDLL(const std::string& NomeArquivo, const std::string& ATemporario,
                       const std::function<int32_t(const std::string& APasta, bool AEstavaAtivo)>& AChamada,
                       const std::function<std::string(int32_t ACodigo, bool AEstavaAtivo)>& AErroSemArquivo,
                       bool AVerificaArquivo = true);
  void* fDLL[9] = {};

  std::string fVersaoFirmware;
  std::string fNumECFCache;
  std::string fNumLojaCache;
  std::string fUsuarioAtualCache;
  std::string fNumCupomCache;
  std::string fNumCCFCache;
  int32_t fItensVendidos = 0;
  double fSubTotalCache = 0.0;
  char fArredondaCache = ' ';
  double fSaldoAPagar = -987654.0;
  bool fEmPagamento = false;
  char fTipoRelatorioAberto = ' ';
  bool fLendoSerial = false;
  std::vector<std::string> fComandosRemover;
  std::unique_ptr<TVozuECFComprovantesNaoFiscais> fListaPagamentos;
  uint8_t fModeloDaruma = 0;
  std::string fSubModelo;
  std::string fRegistradoresCache;
  std::string fNumCROCache;
  int32_t fErro = 0;
  int32_t fErroEstendido = 0;
  int32_t fAviso = 0;
};

}  // namespace vero::fiscal_printer
