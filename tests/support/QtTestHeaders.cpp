// The executable that owns the test programs' precompiled Qt headers (tests/support/CMakeLists.txt).
int main()
{
    return 0;
}
