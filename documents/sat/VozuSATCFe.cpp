// The component's CF-e side: preparing the sale and its cancellation, the
// commands that carry them, what their answers leave in the documents and
// the files they are saved to.

#include <chrono>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/sat/VozuSAT.h"
#include "documents/sat/VozuSATErro.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::sat {

namespace {

std::string Pasta(TVozuSATConfigArquivos& AConfig, const std::string& APasta, const std::string& ACNPJ,
                  vero::rtl::TDateTime AData) {
  const std::string pasta = AConfig.CalcPath(APasta, ACNPJ, AData);
  if (!vero::rtl::DirectoryExists(pasta)) vero::rtl::ForceDirectories(pasta);
  return pasta;
}

void GravarEnvio(const std::string& ANome, const std::string& ADados) {
  vero::foundation::GravarTextoArquivo(ANome, ADados, false, false, false);
}

}  // namespace

void TVozuSAT::InicializaCFe(TCFe* ACFe) {
  TCFe& cfe = ACFe ? *ACFe : *fCFe;
  cfe.Clear();
  const auto& c = *fConfig;
  cfe.ide.CNPJ = c.ide_CNPJ;
  cfe.ide.tpAmb = c.ide_tpAmb;
  cfe.ide.numeroCaixa = c.ide_numeroCaixa;
  cfe.ide.signAC = GetsignAC();
  cfe.ide.mod = 59;
  cfe.Emit.CNPJ = c.emit_CNPJ;
  cfe.Emit.IE = c.emit_IE;
  cfe.Emit.IM = c.emit_IM;
  cfe.Emit.cRegTrib = c.emit_cRegTrib;
  cfe.Emit.cRegTribISSQN = c.emit_cRegTribISSQN;
  cfe.Emit.indRatISSQN = c.emit_indRatISSQN;
  cfe.infCFe.versaoDadosEnt = Money::FromDouble(c.infCFe_versaoDadosEnt);
}

void TVozuSAT::CFe2CFeCanc() {
  auto& canc = *fCFeCanc;
  const auto& cfe = *fCFe;
  canc.Clear();
  canc.infCFe.versao = cfe.infCFe.versao.ToDouble();
  canc.infCFe.chCanc = GetNomeModeloCFe() + cfe.infCFe.ID;
  canc.infCFe.SetdEmi(cfe.ide.dEmi());
  canc.infCFe.SethEmi(cfe.ide.hEmi());
  canc.ide.CNPJ = cfe.ide.CNPJ;
  canc.ide.signAC = cfe.ide.signAC;
  canc.ide.numeroCaixa = cfe.ide.numeroCaixa;
  canc.Dest.CNPJCPF = cfe.Dest.CNPJCPF;
}

std::string TVozuSAT::CalcCFeNomeArq(const std::string& APasta, const std::string& NomeArquivo,
                                     const std::string& Sufixo, const std::string& Extensao) {
  const std::string pasta = Pasta(*fConfigArquivos, APasta, fCFe->Emit.CNPJ, fCFe->ide.dEmi());
  const std::string nome = NomeArquivo.empty() ? fConfigArquivos->PrefixoArqCFe + IdParaNomeArquivo(fCFe->infCFe.ID, 44) : NomeArquivo;
  return pasta + nome + Sufixo + Extensao;
}

std::string TVozuSAT::CalcCFeCancNomeArq(const std::string& APasta, const std::string& NomeArquivo,
                                         const std::string& Sufixo, const std::string& Extensao) {
  const auto& canc = *fCFeCanc;
  const std::string pasta = Pasta(*fConfigArquivos, APasta, canc.Emit.CNPJ, canc.ide.dEmi());
  std::string nome = NomeArquivo;
  if (nome.empty())
    nome = fConfigArquivos->PrefixoArqCFeCanc +
           (canc.infCFe.ID.empty() ? vero::foundation::OnlyNumber(canc.infCFe.chCanc)
                                   : IdParaNomeArquivo(canc.infCFe.ID, 44));
  return pasta + nome + Sufixo + Extensao;
}

std::string TVozuSAT::NomeEnvio() {
  return fConfigArquivos->PrefixoArqCFe + vero::rtl::FormatDateTime("yyyymmddhhnnss", vero::rtl::Now()) + "-" +
         vero::foundation::IntToStrZero(fnumeroSessao, 6);
}

std::string TVozuSAT::EnviarDadosVenda(const std::string& dadosVenda) {
  const std::string aparado = vero::rtl::Trim(dadosVenda);
  if (aparado.empty()) throw EVozuSATErro("Parâmetro: \"dadosVenda\" não informado");
  const std::string dados = vero::foundation::ConverteXMLtoUTF8(aparado);
  const std::string r = ExecutarComandoCFe("EnviarDadosVenda( " + aparado + " )", [&] {
    if (fConfigArquivos->SalvarEnvio) {
      const std::string nome = CalcCFeNomeArq(fConfigArquivos->PastaEnvio(), NomeEnvio(), "-env");
      GravarEnvio(nome, dados);
      GravarLog("  Gravando XML Venda enviado: " + nome);
    }
    GravarLog("  Inicio do Envio");
    const auto inicio = std::chrono::steady_clock::now();
    std::string retorno;
    if (OnEnviarDadosVenda) OnEnviarDadosVenda(dados, retorno);
    if (retorno.empty()) retorno = fSATClass->EnviarDadosVenda(dados);
    const std::chrono::duration<double> tempo = std::chrono::steady_clock::now() - inicio;
    GravarLog("  Tempo de Processamento: " + vero::rtl::FormatFloat("##0.000", tempo.count()) + " segundos");
    return retorno;
  });
  ProcessarRespostaVenda();
  return r;
}

std::string TVozuSAT::EnviarDadosVenda() { return EnviarDadosVenda(fCFe->GerarXML(true)); }

std::string TVozuSAT::CancelarUltimaVenda(const std::string& chave, const std::string& dadosCancelamento) {
  const std::string chaveAparada = vero::rtl::Trim(chave);
  if (chaveAparada.empty()) throw EVozuSATErro("Parâmetro: \"chave\" não informado");
  const std::string aparado = vero::rtl::Trim(dadosCancelamento);
  if (aparado.empty()) throw EVozuSATErro("Parâmetro: \"dadosCancelamento\" não informado");
  const std::string dados = vero::foundation::ConverteXMLtoUTF8(aparado);
  if (fConfigArquivos->SalvarEnvio) {
    const std::string nome = CalcCFeCancNomeArq(fConfigArquivos->PastaEnvio(), "", "-env");
    GravarEnvio(nome, dados);
    GravarLog("  Gravando XML Cancelamento enviado: " + nome);
  }
  const std::string r = ExecutarComandoCFe("CancelarUltimaVenda( " + chave + ", " + dadosCancelamento + " )", [&] {
    std::string retorno;
    if (OnCancelarUltimaVenda) OnCancelarUltimaVenda(dados, retorno);
    return retorno.empty() ? fSATClass->CancelarUltimaVenda(chaveAparada, dados) : retorno;
  });
  ProcessarRespostaCancelamento();
  return r;
}

std::string TVozuSAT::CancelarUltimaVenda() {
  CFe2CFeCanc();
  return CancelarUltimaVenda(fCFeCanc->infCFe.chCanc, fCFeCanc->GerarXML(true));
}

std::string TVozuSAT::TesteFimAFim(const std::string& dadosVenda) {
  const std::string r = ExecutarComandoCFe("TesteFimAFim(" + dadosVenda + " )", [&] {
    if (fConfigArquivos->SalvarEnvio) {
      const std::string nome = CalcCFeNomeArq(fConfigArquivos->PastaEnvio(), NomeEnvio(), "-teste-env");
      GravarEnvio(nome, dadosVenda);
      GravarLog("  Gravando XML TesteFimAFim enviado: " + nome);
    }
    return fSATClass->TesteFimAFim(dadosVenda);
  });
  ProcessarRespostaTeste();
  return r;
}

void TVozuSAT::ProcessarRespostaVenda() {
  if (fResposta.codigoDeRetorno != 6000 || fResposta.RetornoLst.size() <= 6) return;
  std::string xml = vero::foundation::DecodeBase64(fResposta.RetornoLst[6]);
  if (vero::foundation::ObtemDeclaracaoXML(xml).empty()) xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + xml;
  fCFe->SetAsXMLString(xml);
  if (fConfigArquivos->SalvarCFe) {
    const std::string nome = CalcCFeNomeArq(fConfigArquivos->PastaCFeVenda(), "", "");
    fCFe->SaveToFile(nome);
    GravarLog("  Gravando XML Venda recebido: " + nome);
  }
}

void TVozuSAT::ProcessarRespostaCancelamento() {
  if (fResposta.codigoDeRetorno != 7000 || fResposta.RetornoLst.size() <= 6) return;
  fCFeCanc->SetAsXMLString(vero::foundation::DecodeBase64(fResposta.RetornoLst[6]));
  if (fConfigArquivos->SalvarCFeCanc) {
    const std::string nome = CalcCFeCancNomeArq(fConfigArquivos->PastaCFeCancelamento(), "", "");
    fCFeCanc->SaveToFile(nome);
    GravarLog("  Gravando XML Cancelamento recebido: " + nome);
  }
}

void TVozuSAT::ProcessarRespostaTeste() {
  if (fResposta.codigoDeRetorno != 9000 || fResposta.RetornoLst.size() <= 5) return;
  fCFe->SetAsXMLString(vero::foundation::DecodeBase64(fResposta.RetornoLst[5]));
  if (fConfigArquivos->SalvarCFe) {
    const std::string nome = CalcCFeNomeArq(fConfigArquivos->PastaCFeVenda(), "", "-teste");
    fCFe->SaveToFile(nome);
    GravarLog("  Gravando XML TesteFimAFim recebido: " + nome);
  }
}

}  // namespace vero::documents::sat
