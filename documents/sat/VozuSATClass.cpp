#include "documents/sat/VozuSATClass.h"

#include "documents/sat/VozuSAT.h"
#include "documents/sat/VozuSATErro.h"
#include "foundation/runtime/FileUtils.h"

namespace vero::documents::sat {

TVozuSATClass::TVozuSATClass(TVozuSAT& AOwner) : fOwner(AOwner) {}

// UnLoadDLLFunctions is virtual, but a descendant's override has already
// run from its own destructor; here only the base's release is left.
TVozuSATClass::~TVozuSATClass() { fBiblioteca.Liberar(); }

void TVozuSATClass::ErroNaoImplementado(const std::string& AOperacao) {
  throw EVozuSATErro("Procedure: " + AOperacao + " \r\n não implementada para o SAT: " + GetModeloStr() +
                     "\r\n\r\nAjude no desenvolvimento do VozuSAT. \r\nAcesse nosso Forum em: "
                     "https://forum.verorevaruz.com.br/");
}

void TVozuSATClass::LoadDLLFunctions() { ErroNaoImplementado("LoadDLLFunctions"); }

void TVozuSATClass::UnLoadDLLFunctions() { fBiblioteca.Liberar(); }

void TVozuSATClass::CarregarFuncaoDLL(void*& AEntrada, const std::string& ANomeFuncao) {
  if (AEntrada) return;
  const std::string nome = GetNomeDLL();
  if (!vero::rtl::ExtractFilePath(nome).empty() && !TBibliotecaSAT::ArquivoExiste(nome))
    throw EVozuSATErro("Arquivo não encontrado: " + nome);
  if (fBiblioteca.Abrir(nome)) AEntrada = fBiblioteca.Funcao(ANomeFuncao);
  if (!AEntrada)
    throw EVozuSATErro("Erro ao carregar a função: " + ANomeFuncao + " na Biblioteca: " + nome);
}

std::string TVozuSATClass::AssociarAssinatura(const std::string&, const std::string&) {
  ErroNaoImplementado("AssociarAssinatura");
}
std::string TVozuSATClass::AtivarSAT(int32_t, const std::string&, int32_t) { ErroNaoImplementado("AtivarSAT"); }
std::string TVozuSATClass::AtualizarSoftwareSAT() { ErroNaoImplementado("AtualizarSoftwareSAT"); }
std::string TVozuSATClass::BloquearSAT() { ErroNaoImplementado("BloquearSAT"); }
std::string TVozuSATClass::CancelarUltimaVenda(const std::string&, const std::string&) {
  ErroNaoImplementado("CancelarUltimaVenda");
}
std::string TVozuSATClass::ComunicarCertificadoICPBRASIL(const std::string&) {
  ErroNaoImplementado("ComunicarCertificadoICPBRASIL");
}
std::string TVozuSATClass::ConfigurarInterfaceDeRede(const std::string&) {
  ErroNaoImplementado("ConfigurarInterfaceDeRede");
}
std::string TVozuSATClass::ConsultarNumeroSessao(int32_t) { ErroNaoImplementado("ConsultarNumeroSessao"); }
std::string TVozuSATClass::ConsultarSAT() { ErroNaoImplementado("ConsultarSAT"); }
std::string TVozuSATClass::ConsultarStatusOperacional() { ErroNaoImplementado("ConsultarStatusOperacional"); }
std::string TVozuSATClass::DesbloquearSAT() { ErroNaoImplementado("DesbloquearSAT"); }
std::string TVozuSATClass::EnviarDadosVenda(const std::string&) { ErroNaoImplementado("EnviarDadosVenda"); }
std::string TVozuSATClass::ExtrairLogs() { ErroNaoImplementado("ExtrairLogs"); }
std::string TVozuSATClass::TesteFimAFim(const std::string&) { ErroNaoImplementado("TesteFimAFim"); }
std::string TVozuSATClass::TrocarCodigoDeAtivacao(const std::string&, int32_t, const std::string&) {
  ErroNaoImplementado("TrocarCodigoDeAtivacao");
}
std::string TVozuSATClass::ConsultarUltimaSessaoFiscal() { ErroNaoImplementado("ConsultarUltimaSessaoFiscal"); }

std::string TVozuSATClass::GetNomeDLL() const { return fOwner.NomeDLL(); }
std::string TVozuSATClass::GetcodigoDeAtivacao() const { return fOwner.GetcodigoDeAtivacao(); }
int32_t TVozuSATClass::GetnumeroSessao() const { return fOwner.numeroSessao(); }

}  // namespace vero::documents::sat
