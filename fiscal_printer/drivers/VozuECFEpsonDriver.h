#pragma once
// The Epson driver's serial link: ACK before every answer, a sequence
// number checked on the answer, NAK to have a damaged answer repeated.

#include <cstdint>
#include <string>
#include <vector>

#include "fiscal_printer/base/VozuECFClass.h"
#include "fiscal_printer/drivers/VozuECFEpson.h"

namespace vero::fiscal_printer {

class TVozuECFEpson : public TVozuECFClass {
 public:
  explicit TVozuECFEpson(vero::rtl::TComponent* AOwner);
  ~TVozuECFEpson() override;

  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) override;
  void Ativar() override;
  void Desativar() override;
  // Columns, decimals and the cheque units, read once after creation.
  void LerInfoInicial();

  // Register blocks, kept until an operation changes the printer's data;
  // ALimpaInformacoes also forgets the values left by the last command.
  void ZeraCache(bool ALimpaInformacoes = true);
  std::string GetRet0906();
  std::string GetRet0907();
  std::string GetRet080A();
  std::string GetRet0402(int32_t Indice);

  // ---- state, counters and registers
  TVozuECFEstado GetEstado() override;
  vero::rtl::TDateTime GetDataHora() override;
  std::string GetNumSerie() override;
  std::string GetNumSerieMFD() override;
  std::string GetSubModeloECF() override;
  std::string GetNumVersao() override;
  std::string GetNumLoja() override;
  std::string GetNumECF() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  std::string GetIM() override;
  std::string GetCliche() override;
  std::string GetUsuarioAtual() override;
  std::string GetNumCupom() override;
  std::string GetNumCRZ() override;
  std::string GetNumCRO() override;
  std::string GetNumGNF() override;
  std::string GetNumCDC() override;
  std::string GetNumGNFC() override;
  std::string GetNumGRG() override;
  std::string GetNumCCF() override;
  std::string GetNumCFC() override;
  std::string GetNumCFD() override;
  std::string GetNumNCN() override;
  vero::rtl::TDateTime GetDataMovimento() override;
  vero::rtl::TDateTime GetDataHoraUltimaReducaoZ() override;
  std::string GetNumCOOInicial() override;
  std::string GetNumReducoesZRestantes() override;
  double GetGrandeTotal() override;
  double GetVendaBruta() override;
  double GetTotalCancelamentos() override;
  double GetTotalDescontos() override;
  double GetTotalCancelamentosISSQN() override;
  double GetTotalDescontosISSQN() override;
  double GetTotalAcrescimos() override;
  double GetTotalAcrescimosISSQN() override;
  double GetTotalCancelamentosOPNF() override;
  double GetTotalDescontosOPNF() override;
  double GetTotalAcrescimosOPNF() override;
  double GetTotalTroco() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetTotalIsencao() override;
  double GetTotalNaoTributado() override;
  double GetTotalSubstituicaoTributariaISSQN() override;
  double GetTotalIsencaoISSQN() override;
  double GetTotalNaoTributadoISSQN() override;
  bool GetGavetaAberta() override;
  bool GetHorarioVerao() override;
  bool GetParamDescontoISSQN() override;
  bool GetPoucoPapel() override;
  int32_t GetNumUltimoItem() override;
  double GetSubTotal() override;
  double GetTotalPago() override;
  vero::rtl::TDateTime GetDataHoraSB() override;
  TVozuECFTipoDocumento GetTipoUltimoDocumento() override;
  std::string GetPAF() override;
  void IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) override;
  // The PAF lines, printed by the closing commands; failures do not matter.
  void EnviaLinhasPAF();

  // ---- tables and Z-reduction data
  void CarregaAliquotas() override;
  void LerTotaisAliquota() override;
  void ProgramaAliquota(double AAliquota, char Tipo = 'T', const std::string& Posicao = "") override;
  TVozuECFAliquota* AchaICMSAliquota(double AAliquota, char Tipo = ' ') override {
    return TVozuECFClass::AchaICMSAliquota(AAliquota, Tipo);
  }
  TVozuECFAliquota* AchaICMSAliquota(std::string& AAliquota) override;
  void CarregaFormasPagamento() override;
  void LerTotaisFormaPagamento() override;
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado = true,
                              const std::string& Posicao = "") override;
  void CarregaComprovantesNaoFiscais() override;
  void LerTotaisComprovanteNaoFiscal() override;
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo = "",
                                    const std::string& Posicao = "") override;
  TVozuECFComprovanteNaoFiscal* AchaCNFDescricao(const std::string& Descricao, bool BuscaExata = false,
                                                 bool IgnorarCase = true) override;
  void CarregaRelatoriosGerenciais() override;
  void LerTotaisRelatoriosGerenciais() override;
  void ProgramaRelatoriosGerenciais(std::string& Descricao, const std::string& Posicao = "") override;
  std::string GetDadosUltimaReducaoZ() override;

  // ---- fiscal operations
  void AbreCupom() override;
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                 double Qtd, double ValorUnitario, double ValorDescontoAcrescimo = 0,
                 const std::string& Unidade = "", const std::string& TipoDescontoAcrescimo = "%",
                 const std::string& DescontoAcrescimo = "D", int32_t CodDepartamento = -1) override;
  void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo = 0, const std::string& DescontoAcrescimo = "D",
                                     const std::string& TipoDescontoAcrescimo = "%", int32_t NumItem = 0) override;
  void SubtotalizaCupom(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "") override;
  void EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao = "",
                       bool ImprimeVinculado = false, int32_t CodMeioPagamento = 0) override;
  void FechaCupom(const std::string& Observacao = "", int32_t IndiceBMP = 0) override;
  void CancelaCupom(int32_t NumCOOCancelar = 0) override;
  void CancelaItemVendido(int32_t NumItem) override;
  void CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto = "D") override;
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
  void CancelaItemNaoFiscal(int32_t NumItem) override;
  void Suprimento(double Valor, const std::string& Obs, const std::string& DescricaoCNF,
                  const std::string& DescricaoFPG, int32_t IndiceBMP) override;
  int32_t EstornaCCD(bool Todos = true) override;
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
  void PulaLinhas(int32_t NumLinhas = 0) override;
  void CortaPapel(bool CorteParcial = false) override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  void IdentificaOperador(const std::string& Nome) override;
  void CorrigeEstadoErro(bool ReducaoZ = true) override;

  // ---- cheque and CMC7
  void ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido,
                     const std::string& Cidade, vero::rtl::TDateTime Data,
                     const std::string& Observacao = "") override;
  void CancelaImpressaoCheque() override;
  bool GetChequePronto() override;
  std::string LeituraCMC7() override;

  // ---- readings
  void LeituraMemoriaFiscal(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                            bool Simplificada = false) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                                  vero::rtl::TStringList& Linhas, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, vero::rtl::TStringList& Linhas,
                                  bool Simplificada = false) override;

  void EspelhoMFD_DLL(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                      const std::string& NomeArquivo, TVozuECFTipoDocumentoSet Documentos) override;
  void EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                      TVozuECFTipoDocumentoSet Documentos) override;
  void ArquivoMFD_DLL(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                      const std::string& NomeArquivo, TVozuECFTipoDocumentoSet Documentos,
                      TVozuECFFinalizaArqMFD Finalidade) override;
  void ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                      TVozuECFTipoDocumentoSet Documentos, TVozuECFFinalizaArqMFD Finalidade,
                      int32_t TipoContador) override;
  void ArquivoMF_Binario_DLL(const std::string& NomeArquivo) override;
  void ArquivoMFD_Binario_DLL(int32_t TipoDownload, const std::string& NomeArquivo, const std::string& StrInicial,
                              const std::string& StrFinal) override;

  // ---- the maker's library
  void CarregaFuncoesDLL();
  void AbrePortaDLL();
  void FechaPortaDLL(bool AReativar);

  // ---- text tags
  std::string TraduzirTag(const std::string& ATag) override;
  std::string TraduzirTagBloco(const std::string& ATag, const std::string& Conteudo) override;

  TVozuECFEpsonComando EpsonComando;
  TVozuECFEpsonResposta EpsonResposta;
  TEpsonTags Tags;
  bool UsaDLL = false;
  int32_t UltimoTamanhoResposta = 0;
  uint8_t UltimoByteRecebido = 0;
  bool PrimeiroComando = true;
  bool PossuiCheque = false;
  bool PossuiCMC7 = false;
  bool EhFBIII = false;
  bool Subtotalizado = false;
  double TotalPagoAcumulado = 0;
  std::string ArqPosCheque = "poscheque.dat";
  std::string NomePAF, MD5PAF;
  std::string CacheRet0906, CacheRet0907, CacheRet080A, CacheSubModelo, CacheNumVersao;
  // The library's entry points, resolved on first use.
  void* xEPSON_Obter_Dados_MF_MFD = nullptr;
  void* xEPSON_Serial_Abrir_Porta = nullptr;
  void* xEPSON_Serial_Fechar_Porta = nullptr;
  void* xEPSON_Send_From_FileEXX = nullptr;
  void* xEPSON_Obter_Arquivos_Binarios = nullptr;
  void* xEPSON_Obter_Arquivo_Binario_MF = nullptr;
  void* xEPSON_Obter_Arquivo_Binario_MFD = nullptr;
  void* xEPSON_Config_Habilita_EAD = nullptr;
  std::string CacheNumECF, CacheNumLoja, CacheCNPJ, CacheIE, CacheIM, CacheCliche, CacheUsuarioAtual;

 private:
  // Code and extension of the next command.
  void Prepara(const std::string& ACodigo, const std::string& AExtensao = "0000");
  void Envia() { EnviaComando(""); }
  std::string Bloco(const std::string& ACodigo, std::string& ACache);
  std::string CampoBloco(const std::string& ACodigo, std::string& ACache, size_t AIndice);
  double ValorBloco(size_t AIndice);
  // Field 0 of a command without parameters.
  std::string Campo0(const std::string& ACodigo);
  // A field of the last answer; a short answer raises.
  std::string Campo(size_t AIndice) const;
  // A digit field: blank, or anything else that is no number, reads 0.
  int64_t NumeroCampo(size_t AIndice) const;
  double ValorCampo(size_t AIndice) const { return NumeroCampo(AIndice) / 100.0; }
  void Informa(const std::string& ANome, size_t AIndice);
  void BlocoConsumidor(const std::string& AExtensao);
  // The observation wrapped to the columns, as the 8 lines of 0A22.
  void EnviaLinhasObservacao(const std::string& Observacao);
  // The printer's return code: a text of the table raises, "0304" is the paper out.
  void VerificaRetorno();
  // One command through the library.
  void EnviaComandoDLL();
  // The frame of the library file readings: port through the library,
  // generated file AGerado copied over ANomeArquivo.
  void ObtemDadosDLL(const std::string& AInicio, const std::string& AFim, int32_t ATipoFaixa, int32_t ADocumentos,
                     int32_t ATipoArquivo, int32_t AFinalidade, const std::string& ANomeArquivo,
                     const std::string& AFinal, bool AComAspas);
  void LeituraMFSerial(const std::string& APrimeiro, const std::string& AProximo,
                       const std::vector<std::string>& AParams, vero::rtl::TStringList& Linhas);
};

}  // namespace vero::fiscal_printer
